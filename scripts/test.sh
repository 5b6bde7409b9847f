#!/usr/bin/env bash
# Installs what is needed, builds everything (app, tests, benchmarks, fuzz targets), lints
# the QML, checks the C++ (clang-tidy, clazy), runs the fuzz targets for a short time, runs
# the tests under the sanitizers and then every test. ctest's summary comes last, then what
# clang-tidy and clazy found. JOBS sets the parallel jobs (default: the cores this process
# may use, as nproc counts them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=${JOBS:-$(nproc)}
export JOBS=$jobs

# The C++ formatting as .clang-format has it; any file that differs fails
# (scripts/format.sh rewrites them).
format_check=1
if [ "$format_check" -eq 1 ]; then
  bash scripts/format.sh --check
fi

# Optimised as for a developer's build, without debug info: some forty test and
# benchmark programs each link the libraries statically, and with -g the build
# folder grows past 6 GB.
cmake -S . -B build -G Ninja -DBRENVALA_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
  ${BRENVALA_SHARED_DIR:+-DBRENVALA_SHARED_DIR="$BRENVALA_SHARED_DIR"} >/dev/null
cmake --build build -j "$jobs"
# The QML modules checked as the QML compiler sees them: every qmllint warning
# (unqualified access, unknown property or type, missing required property, failed
# import, bad signal handler) fails the run.
cmake --build build --target all_qmllint

# clazy's Qt checks (.clazy) run inside the compiles of the two clang builds below, the
# fuzz build and the sanitizer build (scripts/clazy/kompileer.sh), instead of parsing every
# source once more; scripts/clazy.sh --logs then checks the few sources neither compiles
# (the benchmarks) and reports every finding.
export BRENVALA_CLAZY=1
# The fuzz targets (clang 14, the sanitizers on): each over its checked-in corpus, then
# 15 s of new inputs; any finding fails.
bash scripts/fuzz.sh --ci 15

# clang-tidy with the checks in .clang-tidy over the project's own sources, any finding
# failing, and then clazy's remaining sources: the costliest check, started as soon as the
# builds it reads exist and run at the lowest priority on every core for the rest of the
# run, so that it takes only what the sanitizer builds and the tests leave idle; in its own
# process group, which the trap ends if this script stops early. A new session is a new
# scheduling group where the kernel groups by session (autogroup), and groups share the
# cores equally whatever their processes' nice value: the group itself is set to 19 too.
niedrig='{ echo 19 >/proc/self/autogroup; } 2>/dev/null || true'
setsid nice -n 19 bash -c "$niedrig; bash scripts/tidy.sh >build/tidy.log 2>&1" &
tidy=$!
clazy=""
trap 'kill -- -"$tidy" ${clazy:+-"$clazy"} 2>/dev/null || true' EXIT
# The unit and screen tests under AddressSanitizer and UBSan, the threaded parts under
# ThreadSanitizer; any finding fails.
bash scripts/sanitize.sh asan
setsid nice -n 19 bash -c "$niedrig; bash scripts/clazy.sh --logs build-asan/clazy --logs build-fuzz/clazy >build/clazy.log 2>&1" &
clazy=$!
bash scripts/sanitize.sh tsan

ctest_status=0
(cd build && ctest --output-on-failure -j "$jobs") || ctest_status=$?
tidy_status=0
wait "$tidy" || tidy_status=$?
clazy_status=0
wait "$clazy" || clazy_status=$?
trap - EXIT
cat build/tidy.log build/clazy.log
[ "$ctest_status" -eq 0 ] || exit "$ctest_status"
[ "$tidy_status" -eq 0 ] || exit "$tidy_status"
[ "$clazy_status" -eq 0 ] || exit "$clazy_status"
