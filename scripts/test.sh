#!/usr/bin/env bash
# Installs what is needed, builds everything (app, tests, benchmarks, fuzz targets), lints
# the QML, checks the C++ (clang-tidy, clazy), runs the fuzz targets for a short time, runs
# the tests under the sanitizers and then every test. ctest's summary is the last thing
# printed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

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

# The fuzz targets (clang 14, the sanitizers on): each over its checked-in corpus, then
# 15 s of new inputs; any finding fails.
bash scripts/fuzz.sh --ci 15
# clang-tidy with the checks in .clang-tidy and clazy with the Qt checks in .clazy, over the
# project's own sources; any finding fails. They run beside the sanitizer stage, each on
# half the cores and at a lower priority, so they fill the cores the test runs leave idle;
# each in its own process group, which the trap ends if this script stops early.
setsid nice -n 10 env JOBS=$(( (jobs + 1) / 2 )) bash scripts/tidy.sh >build/tidy.log 2>&1 &
tidy=$!
setsid nice -n 10 env JOBS=$(( (jobs + 1) / 2 )) bash scripts/clazy.sh >build/clazy.log 2>&1 &
clazy=$!
trap 'kill -- -"$tidy" -"$clazy" 2>/dev/null || true' EXIT
# The unit and screen tests under AddressSanitizer and UBSan, the threaded parts under
# ThreadSanitizer; any finding fails.
bash scripts/sanitize.sh
tidy_status=0
wait "$tidy" || tidy_status=$?
clazy_status=0
wait "$clazy" || clazy_status=$?
trap - EXIT
cat build/tidy.log build/clazy.log
[ "$tidy_status" -eq 0 ] || exit "$tidy_status"
[ "$clazy_status" -eq 0 ] || exit "$clazy_status"

cd build
ctest --output-on-failure -j "$jobs"
