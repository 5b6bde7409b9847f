#!/usr/bin/env bash
# Runs the libFuzzer targets; any finding, undefined behaviour included, fails.
#   scripts/fuzz.sh [minutes] [target...]   each target for that long, one after another (default 2)
#   scripts/fuzz.sh --ci [seconds]          every target over its checked-in corpus and then for a
#                                           short time (default 15 s), several side by side
# New inputs collect in build-fuzz/corpus/<target>, findings in build-fuzz/funde/. JOBS sets the
# parallel jobs. With BRENVALA_CLAZY=1 the build also runs clazy's checks in its compiles
# (scripts/clazy/kompileer.sh; scripts/clazy.sh --logs build-fuzz/clazy reports them).
set -euo pipefail
cd "$(dirname "$0")/.."
ci=0
if [ "${1:-}" = "--ci" ]; then
  ci=1
  sekondes=${2:-15}
  set --
else
  sekondes=$(( ${1:-2} * 60 ))
  shift || true
fi
bash scripts/setup.sh
clazy=()
[ "${BRENVALA_CLAZY:-0}" = 1 ] && clazy=(-DCMAKE_CXX_COMPILER_LAUNCHER="$PWD/scripts/clazy/kompileer.sh")
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DBRENVALA_FUZZ=ON -DBRENVALA_WERROR=ON "${clazy[@]}" >/dev/null
jobs=${JOBS:-$(nproc)}
cmake --build build-fuzz -j "$jobs"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(find build-fuzz/fuzz -maxdepth 3 -type f -executable -name 'fuzz_*' -printf '%f\n' | sort)
fi
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no fuzz targets built in build-fuzz/fuzz" >&2; exit 1; }
mkdir -p build-fuzz/funde build-fuzz/logs

# fuzz_een TARGET: the checked-in corpus first (each input once, as libFuzzer starts), then new
# inputs until the time is up.
fuzz_een() {
  local t=$1 bin corpus seeds=()
  bin=$(find build-fuzz/fuzz -type f -executable -name "$t" | head -n 1)
  corpus="build-fuzz/corpus/$t"
  mkdir -p "$corpus"
  [ -d "fuzz/corpus/$t" ] && seeds=("fuzz/corpus/$t")
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS} \
    "$bin" -max_total_time="$sekondes" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/funde/$t-" "$corpus" "${seeds[@]}"
}

if [ "$ci" -eq 0 ]; then
  for t in "${targets[@]}"; do
    echo "== $t for $sekondes s"
    fuzz_een "$t" || { echo "== $t failed"; exit 1; }
  done
  exit 0
fi

# CI: side by side, each into a log of its own; a failed target's log is shown.
export -f fuzz_een
export sekondes
gefaal=()
for t in "${targets[@]}"; do echo "$t"; done |
  xargs -P "$(( jobs < 6 ? jobs : 6 ))" -I{} bash -c 'fuzz_een {} >build-fuzz/logs/{}.log 2>&1 && echo "ok {}" || echo "FAILED {}"' \
  > build-fuzz/logs/uitslae
while read -r uitslag t; do
  if [ "$uitslag" = ok ]; then
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "build-fuzz/logs/$t.log" | grep -o '[0-9]*$' || echo '?')
    echo "fuzz: $t ok ($runs runs in ${sekondes} s)"
  else
    gefaal+=("$t")
  fi
done < <(sort -k2 build-fuzz/logs/uitslae)
for t in "${gefaal[@]}"; do
  echo "== $t failed; its log, build-fuzz/logs/$t.log, ends:"
  tail -n 60 "build-fuzz/logs/$t.log"
done
[ ${#gefaal[@]} -eq 0 ] || { echo "fuzz: ${#gefaal[@]} target(s) failed: ${gefaal[*]}" >&2; exit 1; }
