#!/usr/bin/env bash
# Load on the loopback relay at its default settings:
#   scripts/load.sh [tables] [members] [seconds] [slow] [idle] [attack]
# Without arguments: 200 x 10 members for 60 s; again beside 14 slow clients and 1,000
# idle connections; then 30 s under each attack that once shut members out (attack
# "ledig": 68 addresses x 250 connections that send nothing, opened again as soon as the
# relay closes one; "lywe": 33 x 256 that send all but one byte of a 60,000-byte body,
# likewise; "vreemd": one address asking for made-up ids as fast as it can while new tables
# are made; "sleutels": 1,000 addresses x 200 tables of member requests each minute;
# "bladsye": 200 addresses asking for 540 KB pages, 32 at a time, and never reading them;
# "stoor": 3 addresses making tables and posting 60,000-character messages as fast as they
# can, to fill the store).
# Every member has an address of its own (127.1.x.y). Loopback only; every run is bounded
# in time and ends by itself. Fails when a message is lost or duplicated, a member's request
# or a probe beside an attack (a new table, a host's post, a newly joining member) is not
# served, the relay passes 100 MB, or (without an attack) p99 reaches 100 ms.
# On a shared machine keep it to a few cores: taskset -c 0-5 scripts/load.sh
set -euo pipefail
cd "$(dirname "$0")/.."
tables=${1:-200}
members=${2:-10}
seconds=${3:-60}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD/..}
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target brenvala-relay brenvala-relay-las >/dev/null
run() {
  local s=$1
  shift
  timeout $((s + 180)) build/relay/brenvala-relay-las --relay build/relay/brenvala-relay \
    --tafels "$tables" --lede "$members" --sekondes "$s" --deel 0.1 --doel 1 "$@"
}
if [ $# -ge 4 ]; then
  run "$seconds" --stadig "${4}" --ledig "${5:-0}" ${6:+--aanval "$6"}
elif [ $# -gt 0 ]; then
  run "$seconds"
else
  run "$seconds"
  run "$seconds" --stadig 14 --ledig 1000
  for attack in ledig lywe vreemd sleutels bladsye stoor; do
    run 30 --aanval "$attack"
  done
fi
