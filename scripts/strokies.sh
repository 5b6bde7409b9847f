#!/usr/bin/env bash
# Measures the receipt reader. Without arguments: on the generated South-African bills
# (made afresh in build/rekeninge, with their printed lines, so the parser's own ceiling
# is reported beside the reader) and on the real receipts in ../shared/receipts. With
# folders: on every picture there that has a NAME.json of known items beside it.
# Per picture and in total: amounts, name + amount pairs, quantities, totals, items
# summing to the total, time. Tesseract gets one OpenMP thread, as on a busy phone.
# Usage: scripts/strokies.sh [FOLDER...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" OMP_THREAD_LIMIT="${OMP_THREAD_LIMIT:-1}"
if [ $# -eq 0 ]; then
  cmake --build build --target brenvala-strokies brenvala-rekeninge >/dev/null
  rm -rf build/rekeninge
  build/tests/support/brenvala-rekeninge build/rekeninge
  set -- build/rekeninge "$root/../shared/receipts"
else
  cmake --build build --target brenvala-strokies >/dev/null
fi
folders=()
for f in "$@"; do folders+=("$(cd "$f" && pwd)"); done
build/src/app/brenvala-strokies "${folders[@]}"
