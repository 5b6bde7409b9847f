#!/usr/bin/env bash
# Measures the receipt reader. Without arguments: on the generated South-African bills
# (made afresh in build/rekeninge, with their printed lines, so the parser's own ceiling
# is reported beside the reader), on the thirteen real receipts in ../shared/receipts
# (against their items) and on the 51 till slips in ../shared/receipts/sroie (with their
# printed lines, so against the ceiling too). With folders: on every picture there that
# has a NAME.json of known items beside it.
# Per picture and in total: amounts, name + amount pairs, quantities, totals, items
# summing to the total, processor time. Tesseract gets one OpenMP thread, as on a busy
# phone; JOBS pictures are read at a time (the number of cores by default), each within
# the app's budget of 3 s of one core. BEGROTING=0 reads without that limit, so that
# what is read does not hang on how busy the machine is (BEGROTING=MS sets another).
# Usage: [JOBS=N] [BEGROTING=MS] scripts/strokies.sh [--sonder STEP,...] [FOLDER...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" OMP_THREAD_LIMIT="${OMP_THREAD_LIMIT:-1}"
jobs="${JOBS:-$(nproc)}"
opsies=(--jobs "$jobs")
[ -n "${BEGROTING:-}" ] && opsies+=(--begroting "$BEGROTING")
if [ "${1:-}" = "--sonder" ]; then
  opsies+=(--sonder "$2")
  shift 2
fi
if [ $# -eq 0 ]; then
  cmake --build build --target brenvala-strokies brenvala-rekeninge >/dev/null
  rm -rf build/rekeninge
  build/tests/support/brenvala-rekeninge --jobs "$jobs" build/rekeninge
  set -- build/rekeninge "$root/../shared/receipts" "$root/../shared/receipts/sroie"
else
  cmake --build build --target brenvala-strokies >/dev/null
fi
folders=()
for f in "$@"; do folders+=("$(cd "$f" && pwd)"); done
build/src/app/brenvala-strokies "${opsies[@]}" "${folders[@]}"
