#!/usr/bin/env bash
# Runs each fuzz target for the given number of minutes (default 2): scripts/fuzz.sh [minutes] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-2}
shift || true
bash scripts/setup.sh
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DBRENVALA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(find build-fuzz/fuzz -maxdepth 3 -type f -executable -name 'fuzz_*' -printf '%f\n' | sort)
fi
# Any finding, undefined behaviour included, ends the run at once with failure.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}
for t in "${targets[@]}"; do
  bin=$(find build-fuzz/fuzz -type f -executable -name "$t" | head -n 1)
  corpus="build-fuzz/corpus/$t"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/corpus/$t" ] && seeds=("fuzz/corpus/$t")
  echo "== $t for $minutes min"
  "$bin" -max_total_time=$((minutes * 60)) -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$corpus" "${seeds[@]}" || { echo "== $t failed"; exit 1; }
done
