#!/usr/bin/env bash
# Builds and runs every benchmark; extra arguments go to each (e.g. --benchmark_filter=Settle).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)"
# bench_start_* are timed as fresh processes by scripts/start.sh.
for b in $(find build/bench -maxdepth 3 -type f -executable -name 'bench_*' ! -name 'bench_start_*' | sort); do
  echo "== $(basename "$b")"
  "$b" "$@"
done
