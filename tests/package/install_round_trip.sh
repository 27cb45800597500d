#!/usr/bin/env bash
# Install round trip of the Octave package: make the tarball, compute the
# reference outputs of one example with the repository build, then in a
# fresh Octave outside the tree install the tarball into a temporary prefix,
# load it, run the truss demo and the example, compare the outputs bit for
# bit and uninstall (round_trip.m).  Skipped, with the reason, when Octave's
# package tools cannot write a temporary prefix.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
# Octave without its harmless exit line, as every Octave run of make.
octave_cmd="$root/scripts/octave_quiet_exit.sh ${OCTAVE:-octave --no-gui --quiet --no-window-system}"
example=plate_quad8

if ! command -v mkoctfile >/dev/null 2>&1; then
  echo "package test: mkoctfile was not found. Installing the package compiles" >&2
  echo "its module with it; it comes with Octave's development files:" >&2
  echo "  sudo apt-get install octave-dev" >&2
  exit 1
fi

if ! work="$(mktemp -d 2>/dev/null)"; then
  echo "package test skipped: no temporary folder for the package prefix could be made"
  exit 0
fi
trap 'rm -rf "$work"' EXIT

tarball="$("$root/scripts/make_dist.sh" "$work")"
echo "package test: $(basename "$tarball")"

# The reference: the example run from a copy (its picture lands there), with
# the module of the repository build.
mkdir "$work/reference"
cp "$root/examples/$example.m" "$work/reference/"
(cd "$work/reference" && $octave_cmd --eval "
  warning ('off', 'Octave:gnuplot-graphics');
  addpath ('$root/toolbox');
  $example;
  save ('-binary', 'outputs.bin', 'status', 'B', 'f');" >/dev/null)

status=0
(cd "$work" && $octave_cmd --no-init-file --eval "
  addpath ('$root/tests/package');
  round_trip ('$tarball', '$work/prefix', '$example', '$work/reference/outputs.bin');") || status=$?
case $status in
  0) ;;
  77) exit 0 ;;   # round_trip printed why it skipped
  *) exit "$status" ;;
esac
