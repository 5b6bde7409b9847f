#!/usr/bin/env bash
# Opens the exported history in LibreOffice Calc (headless, formulas evaluated on import),
# saves it again as CSV and checks what the cells hold.
set -euo pipefail
voorbeeld="$1"
werk="$(mktemp -d)"
trap 'rm -rf "$werk"' EXIT
export HOME="$werk/home"
mkdir -p "$HOME"

"$voorbeeld" "$werk/brenvala-history.csv"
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
verwag() { # line number, expected text of that line
  local reel
  reel="$(sed -n "${1}p" "$uit" | tr -d '\r')"
  if [ "$reel" != "$2" ]; then
    echo "line $1: expected [$2]"
    echo "line $1:      got [$reel]"
    fout=1
  fi
}
# The byte-order mark is read as the encoding, not as part of the first cell.
verwag 1 'Date,Role,Host,My name,My share (R),Bill (R),Tip %,People,Settled,I paid,Table code'
# A formula-like name stays text; a negative amount stays a number.
verwag 2 "2025-03-07 19:05,host,Ann,'=1+1,-2.5,1234.56,12.5,3,yes,yes,AAA111"
# A comma and doubled quotes come back as one cell.
verwag 3 '2025-03-06 19:05,guest,Ann,"Ann, ""Bee""",0.05,1234.56,,,no,no,BBB222'
verwag 4 "2025-03-05 19:05,guest,Ann,-12,1234.56,1234.56,12.05,2,yes,no,CCC333"
verwag 5 "2025-03-04 19:05,guest,Ann,'@SUM(A1),0,1234.56,10,1,yes,no,DDD444"
[ "$(wc -l <"$uit")" -eq 5 ] || { echo "expected 5 rows"; fout=1; }
if [ "$fout" -ne 0 ]; then
  echo "--- LibreOffice's CSV:"
  cat -A "$uit"
fi
exit "$fout"
