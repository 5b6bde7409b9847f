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

# One database of the project's own sources: nothing the build generated (moc, resources,
# QML type registration), each file once.
python3 - "$bron" "$werk/compile_commands.json" <<'PY'
import json, os, re, sys
bron, uit = sys.argv[1], sys.argv[2]
eie = re.compile(re.escape(bron) + r"/(src|relay|tests|bench|fuzz)/.*\.cpp$")
gesien, alles = set(), []
for bouer, deel in (("build", None), ("build-fuzz", "/fuzz/")):
    pad = os.path.join(bron, bouer, "compile_commands.json")
    if not os.path.exists(pad):
        sys.exit(f"tidy.sh: no {pad} (build first)")
    for e in json.load(open(pad)):
        f = os.path.normpath(os.path.join(e["directory"], e["file"]))
        if eie.match(f) and (deel is None or deel in f) and f not in gesien:
            gesien.add(f)
            alles.append(e)
json.dump(alles, open(uit, "w"))
PY

uitvoer="$werk/uitvoer"
status=0
run-clang-tidy-14 -p "$werk" -j "${JOBS:-$(nproc)}" -quiet \
  -header-filter="^$bron/(src|relay|tests|bench|fuzz)/" ${filter:+"$filter"} >"$uitvoer" 2>&1 || status=$?
# Each finding once (a header's comes once per source that includes it); the whole output
# only where clang-tidy failed without one.
sed -i -E 's/\x1b\[[0-9;]*m//g' "$uitvoer"
grep -E '^[^ ].*: (warning|error): ' "$uitvoer" | sort -u || true
if [ "$status" -ne 0 ]; then
  grep -q -E ': (warning|error): ' "$uitvoer" || cat "$uitvoer"
  echo "tidy.sh: clang-tidy found something (above)" >&2
  exit 1
fi
echo "tidy.sh: no findings"
