#!/usr/bin/env bash
# Runs clazy 1.11 (clazy-standalone, on clang 14) with the Qt checks in .clazy over the
# project's own sources, as the compile databases of the built folders list them: build/
# (app, relay, tests, benchmarks) and build-fuzz/ (fuzz targets), both as scripts/test.sh
# makes them. The builds must have run, for the generated headers. Any finding fails.
#   scripts/clazy.sh [file regex]    e.g. scripts/clazy.sh 'src/ui/tip/'
#   scripts/clazy.sh --logs FOLDER... [file regex]
#       where clang builds already ran clazy's plugin in their compiles
#       (scripts/clazy/kompileer.sh, FOLDER being their clazy/ folders): their findings,
#       and clazy-standalone over only the sources none of those compiles checked with
#       the checks .clazy gives now (scripts/test.sh does this)
set -euo pipefail
cd "$(dirname "$0")/.."
bron="$PWD"
bou_logs=()
while [ "${1:-}" = "--logs" ]; do
  [ -n "${2:-}" ] || { echo "usage: scripts/clazy.sh [--logs FOLDER]... [file regex]" >&2; exit 2; }
  bou_logs+=("$2")
  shift 2
done
filter=${1:-}
command -v clazy-standalone >/dev/null || { echo "clazy.sh: clazy-standalone not found (scripts/setup.sh installs it)" >&2; exit 2; }
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT

source scripts/eie-bronne.sh
source scripts/clazy/kontroles.sh
eie_databasis "$bron" "$werk/compile_commands.json" clazy.sh
# The checks for every source, then those of each `[folder ...]` part, one part a line:
# "folder-regex checks".
mapfile -t dele < <(clazy_dele "$bron")
# clazy runs its level 1 when given no checks.
[ -n "${dele[0]:-}" ] || { echo "clazy.sh: no checks in .clazy" >&2; exit 2; }

# The sources the builds' compiles checked, each with the checks it had then; one checked
# with other checks than .clazy gives it now is checked again here.
mkdir "$werk/logs"
touch "$werk/gedek"
for gids in "${bou_logs[@]}"; do
  [ -d "$gids" ] || { echo "clazy.sh: no $gids (build with BRENVALA_CLAZY=1 first)" >&2; exit 2; }
  for b in "$gids"/*.bron; do
    [ -e "$b" ] || continue
    { read -r pad; read -r checks; } <"$b"
    pad=$(realpath -m -s "$pad")
    [ -z "$filter" ] || [[ "$pad" =~ $filter ]] || continue
    if [ "$checks" = "$(clazy_kontroles "$(printf '%s\n' "${dele[@]}")" "${pad#"$bron"/}")" ]; then
      echo "$pad" >>"$werk/gedek"
      cp "${b%.bron}.log" "$werk/logs/bou-$(basename "$gids" | md5sum | cut -c1-8)-$(basename "${b%.bron}").log" 2>/dev/null || true
    fi
  done
done
LC_ALL=C sort -u -o "$werk/gedek" "$werk/gedek"

# One clazy-standalone per source, several side by side, each writing its own log. The
# compiler's own warnings are the builds' business (GCC's flags, clang's warnings differ):
# only clazy's are reported. Headers are checked where they are the project's own; nothing
# in a build folder (moc output a source includes).
export CLAZY_WERK="$werk" CLAZY_BRON="$bron" CLAZY_KOPFILTER="^$bron/($eie_dele)/" CLAZY_BOU="^$bron/build[^/]*/"
CLAZY_DELE=$(printf '%s\n' "${dele[@]}")
export CLAZY_DELE
een() {
  clazy-standalone -p "$CLAZY_WERK" --checks="$(clazy_kontroles "$CLAZY_DELE" "${1#"$CLAZY_BRON"/}")" \
    --header-filter="$CLAZY_KOPFILTER" --ignore-dirs="$CLAZY_BOU" --extra-arg=-Wno-everything "$1" \
    >"$CLAZY_WERK/logs/$(printf '%s' "$1" | md5sum | cut -c1-16).log" 2>&1
}
export -f een clazy_kontroles
status=0
eie_bronne "$werk/compile_commands.json" "$filter" | xargs -d '\n' -r realpath -m -s | LC_ALL=C sort -u |
  LC_ALL=C comm -23 - "$werk/gedek" >"$werk/oor"
if [ ${#bou_logs[@]} -gt 0 ]; then
  echo "clazy.sh: $(wc -l <"$werk/gedek") sources checked in the builds' compiles, $(wc -l <"$werk/oor") here"
fi
xargs -d '\n' -r -n 1 -P "${JOBS:-$(nproc)}" bash -c 'een "$1"' _ <"$werk/oor" || status=$?

uitvoer="$werk/uitvoer"
cat "$werk"/logs/*.log >"$uitvoer" 2>/dev/null || true
# Each finding once; the whole output only where clazy failed without one.
eie_bevindings "$uitvoer"
if [ "$status" -ne 0 ] || grep -q -E ': (warning|error): ' "$uitvoer"; then
  grep -q -E ': (warning|error): ' "$uitvoer" || cat "$uitvoer"
  echo "clazy.sh: clazy found something (above)" >&2
  exit 1
fi
echo "clazy.sh: no findings"
