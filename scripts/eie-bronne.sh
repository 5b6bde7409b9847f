# Sourced by scripts/tidy.sh and scripts/clazy.sh: what the project's own sources are, and
# how a checker's findings are listed.

# The folders of the project's own sources, as a regex alternative.
eie_dele='src|relay|tests|bench|fuzz|installeer'

# eie_databasis BRON OUT.json NAME: one compile database of the project's own sources, as
# the databases of build/ (app, relay, tests, benchmarks) and build-fuzz/ (fuzz targets)
# list them: nothing the build generated (moc, resources, QML type registration), each
# file once. NAME is the calling script, for the message when a build is missing.
eie_databasis() {
  python3 - "$1" "$2" "$3" "$eie_dele" <<'PY'
import json, os, re, sys
bron, uit, naam, dele = sys.argv[1:]
eie = re.compile(re.escape(bron) + r"/(" + dele + r")/.*\.cpp$")
gesien, alles = set(), []
for bouer, deel in (("build", None), ("build-fuzz", "/fuzz/")):
    pad = os.path.join(bron, bouer, "compile_commands.json")
    if not os.path.exists(pad):
        sys.exit(f"{naam}: no {pad} (build first)")
    for e in json.load(open(pad)):
        f = os.path.normpath(os.path.join(e["directory"], e["file"]))
        if eie.match(f) and (deel is None or deel in f) and f not in gesien:
            gesien.add(f)
            alles.append(e)
json.dump(alles, open(uit, "w"))
PY
}

# eie_bevindings LOG: each finding once (a header's comes once per source that includes
# it, under whatever path that source named it), without colours.
eie_bevindings() {
  sed -i -E 's/\x1b\[[0-9;]*m//g' "$1"
  grep -E '^[^ ].*: (warning|error): ' "$1" | sed -E ':a; s#/\./#/#; s#/[^/ :.][^/ :]*/\.\./#/#; ta' | sort -u || true
}

# eie_bronne DATABASE.json [REGEX]: the database's files, one a line, those REGEX matches.
eie_bronne() {
  python3 - "$1" "${2:-}" <<'PY'
import json, re, sys
patroon = re.compile(sys.argv[2]) if sys.argv[2] else None
for e in json.load(open(sys.argv[1])):
    if patroon is None or patroon.search(e["file"]):
        print(e["file"])
PY
}
