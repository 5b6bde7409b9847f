#!/usr/bin/env bash
# lintian.sh BUILD: makes the Debian package from this build folder as scripts/pakket.sh
# makes it from build-release/ (cpack: the files `cmake --install --strip` puts under
# /usr, so only the code's optimisation differs) and checks it with lintian: any error,
# warning or info fails. Then what lintian cannot know: the copyright file names exactly
# the installed programs that carry Intel's decimal library, linked in statically.
set -euo pipefail
bou=$(cd "$1" && pwd)
tmp=$(mktemp -d /tmp/brenvala-lintian-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fout() { echo "lintian.sh: $*" >&2; exit 1; }

(cd "$bou" && cpack -G DEB --config CPackConfig.cmake -B "$tmp/pakket") >"$tmp/cpack.log" 2>&1 \
  || { cat "$tmp/cpack.log" >&2; fout "cpack failed"; }
deb=$(ls "$tmp"/pakket/brenvala_*.deb)
echo "package: $(basename "$deb")"
# Root is warned against; the check itself is the same.
lintian --fail-on error,warning,info --display-info "$deb" 2> >(grep -v "running with root privileges" >&2) \
  || fout "lintian found the tags above"
echo "lintian: no error, warning or info"

# Which installed programs hold the library's code: their unstripped build files say it.
dpkg-deb -x "$deb" "$tmp/wortel"
cd "$tmp/wortel"
dra=()
for f in usr/bin/brenvala usr/lib/*/brenvala/*.so; do
  case "$f" in
    usr/bin/*) b="$bou/src/app/$(basename "$f")" ;;
    *) b="$bou/lib/$(basename "$f")" ;;
  esac
  [ -f "$b" ] || fout "no build file for $f"
  # grep reads it all: an early end would fail nm's side of the pipe.
  if nm "$b" | grep ' T __bid' >/dev/null; then dra+=("$f"); fi
done
[ ${#dra[@]} -gt 0 ] || fout "no program carries the decimal library: the check would prove nothing"
# The files of the copyright file's stanzas that carry its licence.
genoem=$(awk 'BEGIN { RS = ""; FS = "\n" }
  /(^|\n)License:.*BSD-3-clause/ && /^Files:/ {
    for (i = 1; i <= NF; i++) {
      if ($i ~ /^Files:/) { sub(/^Files: */, "", $i); print $i; in_files = 1; continue }
      if (in_files && $i ~ /^ /) { print $i; continue }
      in_files = 0
    }
  }' usr/share/doc/brenvala/copyright | tr ' ' '\n' | sed '/^$/d')
uitgebrei=$(for p in $genoem; do compgen -G "$p" || echo "(nothing) $p"; done | sort -u)
[ "$uitgebrei" = "$(printf '%s\n' "${dra[@]}" | sort -u)" ] \
  || fout "the copyright file names $(echo $uitgebrei) for Intel's library; it is in ${dra[*]}"
echo "copyright: Intel's decimal library named for ${dra[*]}"
