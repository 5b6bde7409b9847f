#!/usr/bin/env bash
# Reads every receipt picture of a folder (default: ../shared/receipts) that has a
# NAME.json of known items beside it, and prints per picture and in total how many came
# out exactly and how many summed to the printed total.
# Usage: scripts/strokies.sh [FOLDER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="${1:-$root/../shared/receipts}"
folder="$(cd "$folder" && pwd)"
cd "$root"
bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target brenvala-strokies >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" build/src/app/brenvala-strokies "$folder"
