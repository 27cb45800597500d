#!/usr/bin/env bash
# Points libblas.so.3 and liblapack.so.3 (Debian's alternatives) at
# OpenBLAS's pthread build, the threaded BLAS the direct solvers of
# mekolit_solve, mekolit_modes and Octave's own K\f run on: as root it sets
# them, otherwise it prints the line to run. Already set: nothing to do. An
# administrator's other threaded choice (BLIS, OpenBLAS's OpenMP build) is
# left as it is.
set -euo pipefail

arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
want=/usr/lib/$arch/openblas-pthread
commands=()
for lib in libblas.so.3 liblapack.so.3; do
  name=$lib-$arch
  target=$want/$lib
  [ -e "$target" ] || { echo "ensure_blas: $target fehlt (Paket libopenblas0-pthread)."; exit 1; }
  current=$(update-alternatives --query "$name" 2>/dev/null | sed -n 's/^Value: //p')
  case "$current" in
    "$target" | */openblas-openmp/* | */blis-pthread/* | */blis-openmp/*) continue ;;
  esac
  commands+=("update-alternatives --set $name $target")
done
[ ${#commands[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  for c in "${commands[@]}"; do
    echo "$c"
    $c >/dev/null
  done
else
  echo "Die Loeser laufen auf der Referenz-BLAS (ohne Threads). Schneller mit:"
  for c in "${commands[@]}"; do
    echo "  sudo $c"
  done
fi
