#!/usr/bin/env bash
# Line and region coverage of the module's sources reached by a fuzz corpus:
# builds the fuzz target with source-based coverage (no sanitizers), replays
# the corpus folders once and prints the per-file report of host/, model/,
# assembly/ and elements/.
#
#   fuzz/coverage.sh <build folder> <corpus folder>...
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build folder}
shift
out="$build/coverage"
mkdir -p "$out"
sources="$(grep -v '^#' module_sources.txt) $(ls host/mex/*.cpp) host/mex/entries/mekolit.cpp host/own_mx/mx_layer.cpp"
clang++ -std=c++17 -pthread -O1 -g -I. -DMEKOLIT_OWN_MX -ffp-contract=off \
  -fprofile-instr-generate -fcoverage-mapping -fsanitize=fuzzer \
  $sources fuzz/mexFunction_fuzz.cpp -o "$out/mekolit_fuzz_cov"
LLVM_PROFILE_FILE="$out/replay.profraw" "$out/mekolit_fuzz_cov" -runs=0 "$@" >"$out/replay.log" 2>&1
llvm-profdata merge -sparse "$out/replay.profraw" -o "$out/replay.profdata"
llvm-cov report "$out/mekolit_fuzz_cov" -instr-profile="$out/replay.profdata" \
  host model assembly elements 2>/dev/null | grep -v own_mx
