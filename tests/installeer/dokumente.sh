#!/usr/bin/env bash
# dokumente.sh SOURCE PROGRAM MANPAGE: the manual page and the README say what the program
# does: every logging category the code defines is in the README's table and the manual
# page's LOGGING, and none that it does not; every option --help lists and every quick
# action of the desktop entry is in the manual page.
set -euo pipefail
bron=$1
program=$2
handleiding=$3
fout() { echo "dokumente: $*" >&2; exit 1; }

kode=$(grep -rhoE 'Q_LOGGING_CATEGORY\([A-Za-z]+, *"brenvala\.[a-z.]+"' "$bron/src" | grep -oE 'brenvala\.[a-z.]+' | sort -u)
[ -n "$kode" ] || fout "no logging category found in the code"
leesmy=$(grep -oE '^\| `brenvala\.[a-z.]+`' "$bron/README.md" | grep -oE 'brenvala\.[a-z.]+' | sort -u)
# The manual page's categories: the tags of the LOGGING section.
man=$(awk '/^\.SH /{ afdeling = $2 } afdeling == "LOGGING" && /^\.B brenvala\./ { print $2 }' "$handleiding" | sort -u)
[ "$leesmy" = "$kode" ] || fout "README's categories differ from the code's: $(diff <(echo "$kode") <(echo "$leesmy") | tr '\n' ' ')"
[ "$man" = "$kode" ] || fout "the manual page's categories differ from the code's: $(diff <(echo "$kode") <(echo "$man") | tr '\n' ' ')"

# The manual page writes a dash as \-.
teks=$(sed 's/\\-/-/g' "$handleiding")
for o in $("$program" --help | grep -oE '^  (-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
  grep -qE -- "${o}([^a-z-]|$)" <<<"$teks" || fout "the manual page does not give $o"
done
aksies=$(sed -n 's/^Actions=//p' "$bron/installeer/brenvala.desktop.in" | tr ';' ' ')
[ -n "$aksies" ] || fout "no quick actions in the desktop entry"
for a in $aksies; do
  awk '/^\.SH /{ afdeling = $2 } afdeling == "QUICK" { print }' "$handleiding" | sed 's/\\-/-/g' | grep -qx ".B $a" \
    || fout "the manual page's quick actions lack $a"
done
echo "the manual page and the README name the code's categories, options and quick actions"
