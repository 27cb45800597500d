#!/usr/bin/env bash
# Assembles the Octave package mekolit-<version>.tar.gz from the tree and
# prints its path.
#   scripts/make_dist.sh [outdir]     (default: the repository root)
# The version is the VERSION line of toolbox/mekolit.m; the date is that of
# the last commit, so that the same tree gives the same DESCRIPTION.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
outdir="$(cd "${1:-$root}" && pwd)"
cd "$root"

version="$(sed -n 's/^% VERSION  *\([0-9][0-9]*\.[0-9][0-9]*\.[0-9][0-9]*\).*/\1/p' toolbox/mekolit.m)"
if [ -z "$version" ]; then
  echo "make_dist: toolbox/mekolit.m has no VERSION line" >&2
  exit 1
fi
date="$(git log -1 --format=%cd --date=short 2>/dev/null || date +%F)"
name="mekolit-$version"

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
pkg="$stage/$name"
mkdir -p "$pkg/inst/examples" "$pkg/src"

sed -e "s/@VERSION@/$version/" -e "s/@DATE@/$date/" package/DESCRIPTION.in > "$pkg/DESCRIPTION"
cp COPYING NEWS package/INDEX package/pre_install.m "$pkg/"

# The toolbox functions; the build script stays behind, src/ builds instead.
for f in toolbox/*.m; do
  [ "$(basename "$f")" = make_mekolit.m ] || cp "$f" "$pkg/inst/"
done
if [ -d toolbox/private ]; then
  cp -r toolbox/private "$pkg/inst/"
fi
cp examples/*.m examples/*.geo "$pkg/inst/examples/"

# The module's sources, in the folders the includes name, with their one
# list; the own mx layer (tests and fuzzing only) stays behind.
cp package/src/Makefile module_sources.txt "$pkg/src/"
find host model assembly elements results solve -path host/own_mx -prune -o \( -name '*.cpp' -o -name '*.h' \) -print |
  while read -r f; do
    mkdir -p "$pkg/src/$(dirname "$f")"
    cp "$f" "$pkg/src/$f"
  done

tarball="$outdir/$name.tar.gz"
tar -C "$stage" --sort=name --owner=0 --group=0 --numeric-owner \
    --mtime="$date 00:00:00Z" -cf - "$name" | gzip -n > "$tarball"
echo "$tarball"
