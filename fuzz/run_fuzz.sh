#!/usr/bin/env bash
# Fuzzes the entry point for a given time, starting from the committed seed
# corpus. New inputs go to <build>/corpus, a crashing input to
# <build>/artifacts. Prints the fuzzer's last status lines, its executions
# per second and the coverage reached; exits non-zero on a finding.
#
#   fuzz/run_fuzz.sh <build folder> <seconds> [<target> <seed folder>]
#
# The target defaults to mekolit_fuzz with fuzz/corpus; another target keeps
# its corpus, artifacts and log in folders of its own name.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-600}
target=${3:-mekolit_fuzz}
seeds=${4:-fuzz/corpus}
corpus="$build/corpus"
artifacts="$build/artifacts"
log="$build/fuzz.log"
if [ "$target" != mekolit_fuzz ]; then
  corpus="$build/corpus_$target"
  artifacts="$build/artifacts_$target"
  log="$build/fuzz_$target.log"
fi
mkdir -p "$corpus" "$artifacts"

"$build/$target" "$corpus" "$seeds" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1
status=$?

if [ $status -ne 0 ]; then
  echo "Fuzzing $target found a fault (exit $status); the input is in $artifacts:"
  ls -1 "$artifacts"
  tail -n 60 "$log"
  exit 1
fi
grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1
execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
cov=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 | sed -n 's/.*cov: \([0-9]*\) ft: \([0-9]*\).*/\1 edges, \2 features/p')
total=$(sed -n 's/.*Loaded 1 modules *(\([0-9]*\) inline 8-bit counters).*/\1/p' "$log" | head -n 1)
echo "Fuzzing $target: ${seconds} s, ${execs} executions, ${rate} per second, coverage ${cov} (of ${total} instrumented edges), no finding"
