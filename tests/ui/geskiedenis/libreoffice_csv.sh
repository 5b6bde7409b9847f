#!/usr/bin/env bash
# Exports the history through the list screen's button, opens the saved file in
# LibreOffice Calc (headless) and checks the header and every row came back as cells.
set -euo pipefail
toets="$1"
leer="$2"
werk="$(mktemp -d)"
trap 'rm -rf "$werk"' EXIT
export HOME="$werk/home"
mkdir -p "$HOME"

rm -f "$leer"
"$toets" --gtest_filter='GeskiedenisSkerm.ExportSavesTheStoresCsvUnchanged' >"$werk/toets.log" 2>&1 || { cat "$werk/toets.log"; exit 1; }
[ -s "$leer" ] || { echo "the export saved nothing"; exit 1; }
cp "$leer" "$werk/brenvala-history.csv"
timeout 240 soffice -env:UserInstallation="file://$werk/profiel" --headless --norestore --nolockcheck \
  --infilter="CSV:44,34,76,1,,1033,false,false,false,false,false,-1,true" \
  --convert-to "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false" \
  --outdir "$werk/uit" "$werk/brenvala-history.csv" >"$werk/soffice.log" 2>&1 || {
  cat "$werk/soffice.log"
  exit 1
}
uit="$werk/uit/brenvala-history.csv"
[ -s "$uit" ] || { echo "LibreOffice wrote nothing"; cat "$werk/soffice.log"; exit 1; }
fout=0
eerste="$(sed -n 1p "$uit" | tr -d '\r')"
# The byte-order mark is read as the encoding, not as part of the first cell.
[ "$eerste" = 'Date,Role,Host,My name,My share (R),Bill (R),Tip %,People,Settled,I paid,Table code' ] || {
  echo "header: [$eerste]"; fout=1; }
# One row per bill, newest first, with the host's name in its own cell.
[ "$(wc -l <"$uit")" -eq 5 ] || { echo "expected 5 lines"; fout=1; }
sed -n 2p "$uit" | grep -q '^2026-12-10 19:30,host,Thandi,Thandi,50,225,' || { echo "row 2"; fout=1; }
sed -n 4p "$uit" | grep -q '^2026-11-20 20:15,guest,' || { echo "row 4"; fout=1; }
[ "$fout" -eq 0 ] || cat -A "$uit"
exit "$fout"
