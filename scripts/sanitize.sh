#!/usr/bin/env bash
# Builds tests under the sanitizers and runs them; any finding fails its test.
#   build-asan  AddressSanitizer and UndefinedBehaviorSanitizer (clang 14): the unit and
#               screen tests
#   build-tsan  ThreadSanitizer (GCC 12): the tests of the parts that work on other threads
# scripts/sanitize.sh [asan|tsan]...   (both when none is named)
# Suppressions, each with its reason, are in scripts/sanitize/. JOBS sets the parallel jobs.
# With BRENVALA_CLAZY=1 the clang build also runs clazy's checks in its compiles
# (scripts/clazy/kompileer.sh; scripts/clazy.sh --logs build-asan/clazy reports them).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
soorte=("$@")
[ ${#soorte[@]} -eq 0 ] && soorte=(asan tsan)
supp="$PWD/scripts/sanitize"
# shellcheck source-path=SCRIPTDIR source=sanitize/uitslag.sh
. "$supp/uitslag.sh"

# configure FOLDER SANITIZERS C-COMPILER COMPILER WERROR [CMAKE-ARGUMENT...]: optimised a
# little (the tests run several times slower under the sanitizers), with line tables for
# the reports, no benchmarks.
configure() {
  CC=$3 CXX=$4 cmake -S . -B "$1" -G Ninja -DBRENVALA_SANITIZE="$2" -DBRENVALA_WERROR="$5" -DBRENVALA_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    ${BRENVALA_SHARED_DIR:+-DBRENVALA_SHARED_DIR="$BRENVALA_SHARED_DIR"} "${@:6}" >/dev/null
}

for soort in "${soorte[@]}"; do
  case "$soort" in
    asan)
      clazy=()
      [ "${BRENVALA_CLAZY:-0}" = 1 ] && clazy=(-DCMAKE_CXX_COMPILER_LAUNCHER="$PWD/scripts/clazy/kompileer.sh")
      configure build-asan address,undefined clang-14 clang++-14 ON "${clazy[@]}"
      cmake --build build-asan -j "$jobs"
      # Left out: the end-to-end table and the relay's load run, which start whole app and
      # relay processes and are timed for a normal build, the receipt reader's floors over the
      # whole generated set and the 51 till slips (36 and 51 photos read end to end: many
      # minutes in these builds; the reader's other tests, the floor over the thirteen older
      # receipts among them, take the same paths), and the LibreOffice check, which runs an
      # outside program. The screen-reader test runs the app on Xvfb with Mesa's GL
      # driver, which is unloaded before the leak check and so cannot be named in a
      # suppression: it and the test with Orca run on their own with the leak check off.
      # The suppressions name functions: the reports must be symbolised (llvm-14's symboliser).
      export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
      export ASAN_OPTIONS="detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=0:halt_on_error=1"
      export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
      export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"
      # Four tests look at what the programs are, which a sanitizer build changes: the
      # install (the instrumented programs name the build folder), the package's lintian
      # check (nobody installs a package of instrumented programs), the
      # licences list (clang links OpenMP's runtime and others directly) and the start that
      # maps no Controls library. Two receipt photo tests hold the recogniser to readings
      # that clang's build of the picture steps changes by a few pixels (a layout that must
      # come back empty, a turned photo read upright): they stay with the GCC builds; the
      # reader's other tests run here. LeakSanitizer's tracer itself now and then crashes
      # on a loaded machine ("Tracer caught signal 11", then "LeakSanitizer has encountered
      # a fatal error"): a test that passed but for that runs once more; a sanitizer's
      # report, or a failure of the test's own, fails the stage with no second run
      # (sanitize/uitslag.sh).
      toets_weer_net_vir_spoorder build-asan -j "$jobs" \
        -E '^(e2e_tafel[._]|relay_las_klein$|platform_linux_fotoleser_tests\.RekeningFoto\.(DieStelHaalDieVloer|BlokLeesWaarOutomatieseUitlegNiksGee|GedraaideFotoSonderMerkWordRegopGelees)$|platform_linux_fotoleser_tests\.StrokieLeser\.SroieBonneHaalDieVloer$|stores_libreoffice_csv$|ui_toegang_(e2e|orca)$|installeer$|pakket_lintian$|ui_oor_tests\.OorTekste\.DieLisensiesNoemElkeBiblioteekWatDieAppKoppel$|platform_linux_host_tests\.VensterTest\.TheRunningAppShowsTheTipScreen$)'
      ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" ctest --test-dir build-asan --output-on-failure -R '^ui_toegang_(e2e|orca)$'
      unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
      ;;
    tsan)
      # GCC's: clang 14's runtime fails its own check when QProcess starts a program. The
      # warnings are the main build's business (GCC at -O1 warns of values it cannot follow).
      # Only the programs that test threaded parts: the receipt reader, the QR scanner, the
      # receipt picture, the live-table loop, the device's writers, the early preparation,
      # the app's start (its stores open side by side) and the relay with its threads.
      configure build-tsan thread gcc g++ OFF
      cmake --build build-tsan -j "$jobs" --target platform_linux_fotoleser_tests platform_linux_qr_tests \
        platform_linux_strokie_tests shell_lus_tests platform_linux_toestel_tests platform_linux_voorwerk_tests \
        platform_linux_host_tests relay_tests brenvala-relay
      # The window test that checks the start maps no Controls library is left out: in this
      # build (GCC at -O1) the test program links that library itself. So are the receipt
      # photo tests, which read photos on the calling thread only (the reader's worker and
      # its hand-overs are the StrokieLeser tests'), and the window title read back from an
      # X server: Qt's X11 plugin hands libxcb's replies between its threads in code the
      # checker does not see, which it reports as a race. The floor over the 51 till slips
      # takes many minutes here; the floor over the thirteen older receipts reads in the same
      # pool of recognisers. The checker's own dlopen opens the app's QR and camera
      # libraries, so the program's run path is not searched: the library folder is named.
      LD_LIBRARY_PATH="$PWD/build-tsan/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
      TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$supp/tsan.supp" \
        ctest --test-dir build-tsan --output-on-failure -j "$jobs" \
          -R '^(platform_linux_(fotoleser|qr|strokie|toestel|voorwerk|host)_tests|shell_lus_tests|relay_tests)\.' \
          -E '^(platform_linux_host_tests\.(VensterTest\.TheRunningAppShowsTheTipScreen|Opdrag\.TheWindowTitleNamesTheAppOnce)|platform_linux_fotoleser_tests\.(RekeningFoto\..*|StrokieLeser\.SroieBonneHaalDieVloer))$'
      ;;
    *) echo "usage: scripts/sanitize.sh [asan|tsan]..." >&2; exit 2 ;;
  esac
done
