#!/usr/bin/env bash
# Load on the loopback relay: scripts/load.sh [tables] [members] [seconds] [slow] [idle]
# (default 200 x 10 for 60 s, then again with 14 slow clients and 1,000 idle connections).
# Loopback only; every run is bounded in time and ends by itself. Fails when a message is
# lost or duplicated, a request fails, p99 reaches 100 ms or the relay passes 100 MB.
set -euo pipefail
cd "$(dirname "$0")/.."
tables=${1:-200}
members=${2:-10}
seconds=${3:-60}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD/..}
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target brenvala-relay brenvala-relay-las >/dev/null
run() {
  timeout $((seconds + 120)) build/relay/brenvala-relay-las --relay build/relay/brenvala-relay \
    --tafels "$tables" --lede "$members" --sekondes "$seconds" --deel 0.1 --doel 1 "$@"
}
if [ $# -ge 4 ]; then
  run --stadig "${4}" --ledig "${5:-0}"
else
  run
  run --stadig 14 --ledig 1000
fi
