#!/usr/bin/env bash
# Runs clang-tidy 14 with the checks in .clang-tidy over the project's own sources, as the
# compile databases of the built folders list them: build/ (app, relay, tests, benchmarks)
# and build-fuzz/ (fuzz targets), both as scripts/test.sh makes them. The builds must have
# run, for the generated headers. Any finding fails.
#   scripts/tidy.sh [file regex]    e.g. scripts/tidy.sh 'src/ui/tip/'
set -euo pipefail
cd "$(dirname "$0")/.."
bron="$PWD"
filter=${1:-}
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT

source scripts/eie-bronne.sh
eie_databasis "$bron" "$werk/compile_commands.json" tidy.sh

uitvoer="$werk/uitvoer"
status=0
run-clang-tidy-14 -p "$werk" -j "${JOBS:-$(nproc)}" -quiet \
  -header-filter="^$bron/($eie_dele)/" ${filter:+"$filter"} >"$uitvoer" 2>&1 || status=$?
# Each finding once; the whole output only where clang-tidy failed without one.
eie_bevindings "$uitvoer"
if [ "$status" -ne 0 ]; then
  grep -q -E ': (warning|error): ' "$uitvoer" || cat "$uitvoer"
  echo "tidy.sh: clang-tidy found something (above)" >&2
  exit 1
fi
echo "tidy.sh: no findings"
