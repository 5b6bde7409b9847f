#!/usr/bin/env bash
# Runs clazy 1.11 (clazy-standalone, on clang 14) with the Qt checks in .clazy over the
# project's own sources, as the compile databases of the built folders list them: build/
# (app, relay, tests, benchmarks) and build-fuzz/ (fuzz targets), both as scripts/test.sh
# makes them. The builds must have run, for the generated headers. Any finding fails.
#   scripts/clazy.sh [file regex]    e.g. scripts/clazy.sh 'src/ui/tip/'
set -euo pipefail
cd "$(dirname "$0")/.."
bron="$PWD"
filter=${1:-}
command -v clazy-standalone >/dev/null || { echo "clazy.sh: clazy-standalone not found (scripts/setup.sh installs it)" >&2; exit 2; }
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT

source scripts/eie-bronne.sh
eie_databasis "$bron" "$werk/compile_commands.json" clazy.sh
# The checks for every source, then those of each `[folder ...]` part, one part a line:
# "folder-regex checks".
mapfile -t dele < <(awk 'BEGIN { n = 0 }
  { sub(/#.*/, ""); gsub(/^[ \t]+|[ \t]+$/, "") }
  $0 == "" { next }
  /^\[.*\]$/ { gsub(/^\[|\]$/, ""); n++; gsub(/[ \t]+/, "|"); waar[n] = $0; next }
  { lys[n] = lys[n] (lys[n] == "" ? "" : ",") $0 }
  END { print lys[0]; for (i = 1; i <= n; i++) print waar[i] " " lys[i] }' .clazy)
# clazy runs its level 1 when given no checks.
[ -n "${dele[0]:-}" ] || { echo "clazy.sh: no checks in .clazy" >&2; exit 2; }

# One clazy-standalone per source, several side by side, each writing its own log. The
# compiler's own warnings are the builds' business (GCC's flags, clang's warnings differ):
# only clazy's are reported. Headers are checked where they are the project's own; nothing
# in a build folder (moc output a source includes).
mkdir "$werk/logs"
export CLAZY_WERK="$werk" CLAZY_BRON="$bron" CLAZY_KOPFILTER="^$bron/($eie_dele)/" CLAZY_BOU="^$bron/build[^/]*/"
CLAZY_DELE=$(printf '%s\n' "${dele[@]}")
export CLAZY_DELE
een() {
  local checks waar lys eie=${1#"$CLAZY_BRON"/}
  { read -r checks; while read -r waar lys; do
      [[ "$eie" =~ ^($waar)/ ]] && checks+=",$lys"
    done; } <<<"$CLAZY_DELE"
  clazy-standalone -p "$CLAZY_WERK" --checks="$checks" --header-filter="$CLAZY_KOPFILTER" \
    --ignore-dirs="$CLAZY_BOU" --extra-arg=-Wno-everything "$1" \
    >"$CLAZY_WERK/logs/$(printf '%s' "$1" | md5sum | cut -c1-16).log" 2>&1
}
export -f een
status=0
eie_bronne "$werk/compile_commands.json" "$filter" | xargs -d '\n' -r -n 1 -P "${JOBS:-$(nproc)}" bash -c 'een "$1"' _ || status=$?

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
