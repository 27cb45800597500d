#!/usr/bin/env bash
# Runs a handful of calls of mekolit, mekolit_mass and mekolit_results in Octave under
# valgrind's memcheck, once through the oct-files and once through the MEX
# files, and fails when valgrind reports an error or a definite leak whose
# stack passes through the module. Octave's own reports are not counted.
# Skips, saying why, when valgrind is not installed.
#
#   tests/octave/valgrind_check.sh [folder holding mekolit.oct and mex/mekolit.mex]
set -uo pipefail
cd "$(dirname "$0")/../.."
octdir=${1:-toolbox}
if ! command -v valgrind >/dev/null 2>&1; then
  echo "valgrind check skipped: valgrind is not installed"
  exit 0
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Octave's harmless exit line left out, as for every Octave run of make.
quiet="$(cd "$(dirname "$0")/../.." && pwd)/scripts/octave_quiet_exit.sh"
failures=0

for folder in "$octdir" "$octdir/mex"; do
  "$quiet" valgrind --tool=memcheck --trace-children=yes --leak-check=full --show-leak-kinds=definite --num-callers=40 \
    --log-file="$log" \
    octave --no-gui --quiet --no-window-system \
    --eval "addpath('$octdir'); addpath('$folder', '-begin'); addpath('tests/octave'); printf ('valgrind calls: %s\n', which ('mekolit')); valgrind_calls"
  status=$?

  # Error blocks are separated by valgrind's empty prefix lines. A block is the
  # module's when the innermost frame outside the allocator and the C and C++
  # runtime lies in one of its compiled functions, mekolit.oct, mekolit.mex,
  # mekolit_results.oct, ... (the module read, wrote or allocated there), or
  # when it is a definite leak of memory obtained on the module's behalf
  # (call memory not released when a call ended with an error, an mx array
  # whose data the module replaced without releasing them). Octave's own
  # lazily made dimension arrays, which it does not release when a call ends
  # with an error, are Octave's.
  module_errors=$(awk '
    function decide() {
      if (first ~ /mekolit[a-z_]*\.(mex|oct)/ || (lost && block ~ /mekolit[a-z_]*\.(mex|oct)/ && block !~ /get_dimensions/)) {
        print block; print ""
      }
      block = ""; first = ""; lost = 0
    }
    /^==[0-9]+== *$/ { decide(); next }
    {
      block = block $0 "\n"
      if ($0 ~ /definitely lost in loss record/) lost = 1
      if (first == "" && $0 ~ /^==[0-9]+== +(at|by) 0x/ && $0 !~ /vgpreload|libc\.so|libstdc\+\+|ld-linux/)
        first = $0
    }
    END { decide() }' "$log")

  if [ $status -ne 0 ]; then
    echo "valgrind check ($folder): the Octave calls failed (exit $status)"
    tail -n 40 "$log"
    failures=$((failures + 1))
    continue
  fi
  if [ -n "$module_errors" ]; then
    echo "valgrind check ($folder): memcheck reports errors in the module:"
    echo "$module_errors"
    failures=$((failures + 1))
    continue
  fi
  summary=$(grep -E 'ERROR SUMMARY' "$log" | tail -n 1 | sed 's/^==[0-9]*== //')
  echo "valgrind check ($folder): no memcheck error in the module (whole process: $summary)"
done
exit $((failures > 0))
