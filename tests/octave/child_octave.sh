#!/usr/bin/env bash
# Runs a child Octave on the statements of a file, as if typed at its prompt
# (one line at a time: after an interrupt it goes on with the next line), and
# prints everything it wrote.
#
#   child_octave.sh <octave> <statements> <signal> <memory> [<filesize>]
#     signal  0: no signal; otherwise the seconds to wait after the child
#             printed "START", before it is sent SIGINT (the line
#             "SIGNAL <seconds since the epoch>" is printed then)
#     memory  0: no limit; otherwise the child's address space in KiB
#             (ulimit -v)
#     filesize  0 or absent: no limit; otherwise the largest file the child
#             may write, in KiB (ulimit -f)
set -u
octave=$1
statements=$2
signal=$3
memory=$4
filesize=${5:-0}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
(
  # under a limit, a threaded BLAS gets two threads: each of its threads
  # reserves a buffer at its start, and one that cannot start leaves the
  # library waiting for it at the exit
  if [ "$memory" != 0 ]; then ulimit -v "$memory"; export OPENBLAS_NUM_THREADS=2; fi
  if [ "$filesize" != 0 ]; then ulimit -f "$filesize"; fi
  exec "$octave" --no-gui --quiet --no-window-system --no-init-file --interactive <"$statements" >"$out" 2>&1
) &
child=$!
if [ "$signal" != 0 ]; then
  for _ in $(seq 1 600); do
    grep -q 'START' "$out" && break
    kill -0 "$child" 2>/dev/null || break
    sleep 0.05
  done
  sleep "$signal"
  printf 'SIGNAL %s\n' "$(date +%s.%N)"
  kill -INT "$child" 2>/dev/null
fi
wait "$child"
printf 'EXIT %d\n' $?
cat "$out"
