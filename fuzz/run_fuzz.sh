#!/usr/bin/env bash
# Fuzzes the entry point for a given time, starting from the committed seed
# corpus. New inputs go to <build>/corpus, a crashing input to
# <build>/artifacts. Prints the fuzzer's last status lines, its executions
# per second and the coverage reached; exits non-zero on a finding.
#
#   fuzz/run_fuzz.sh <build folder> <seconds> [<target> <seed folder>]
#
# The target is mekolit_fuzz with fuzz/corpus unless given (the solver
# target: mekolit_solve_fuzz fuzz/corpus_solve); each keeps its own corpus
# and log in the build folder.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-600}
target=${3:-mekolit_fuzz}
seeds=${4:-fuzz/corpus}
suffix=${target#mekolit_fuzz}
suffix=${suffix:+_$target}
mkdir -p "$build/corpus$suffix" "$build/artifacts" "$seeds"
log="$build/fuzz$suffix.log"

"$build/$target" "$build/corpus$suffix" "$seeds" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1 >"$log" 2>&1
status=$?

if [ $status -ne 0 ]; then
  echo "Fuzzing found a fault (exit $status); the input is in $build/artifacts:"
  ls -1 "$build/artifacts"
  tail -n 60 "$log"
  exit 1
fi
grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1
execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
cov=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 | sed -n 's/.*cov: \([0-9]*\) ft: \([0-9]*\).*/\1 edges, \2 features/p')
total=$(sed -n 's/.*Loaded 1 modules *(\([0-9]*\) inline 8-bit counters).*/\1/p' "$log" | head -n 1)
echo "Fuzzing: ${seconds} s, ${execs} executions, ${rate} per second, coverage ${cov} (of ${total} instrumented edges), no finding"
