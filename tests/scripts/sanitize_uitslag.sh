#!/usr/bin/env bash
# The sanitizer stage's rule for a failed test (scripts/sanitize/uitslag.sh): how each kind
# of output is read, and, through ctest itself on a small project of scripted tests, that
# only a test whose one fault was LeakSanitizer's tracer runs a second time.
#   tests/scripts/sanitize_uitslag.sh scripts/sanitize/uitslag.sh
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../../scripts/sanitize/uitslag.sh
. "$1"

foute=0
verwag() { # WHAT EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected '$2', got '$3'"
    foute=$((foute + 1))
  fi
}

geslaag='[==========] 1 test from 1 test suite ran. (12 ms total)
[  PASSED  ] 1 test.'
misluk='../tests/x.cpp:40: Failure
Expected equality of these values:
[  FAILED  ] Stel.Geval (12 ms)
[  FAILED  ] 1 test, listed below:'
spoorder='Tracer caught signal 11: addr=0x7f3a2c1fe000 pc=0x4e3c5a sp=0x7f3a1f7fdcb0
==4711==LeakSanitizer has encountered a fatal error.
==4711==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1
==4711==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)'
lek='==4711==ERROR: LeakSanitizer: detected memory leaks

Direct leak of 24 byte(s) in 1 object(s) allocated from:
    #0 0x4f1c2d in operator new(unsigned long)
SUMMARY: AddressSanitizer: 24 byte(s) leaked in 1 allocation(s).'
naGebruik='==4711==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010 at pc 0x55d0c0 bp 0x7ffc sp 0x7ffb
READ of size 4 at 0x602000000010 thread T0
SUMMARY: AddressSanitizer: heap-use-after-free ../src/x.cpp:5 in f()'
ubsan='../src/core/geld/Geld.cpp:88:17: runtime error: signed integer overflow: 9223372036854775807 + 1 cannot be represented in type long
SUMMARY: UndefinedBehaviorSanitizer: undefined-behavior ../src/core/geld/Geld.cpp:88:17'
segv='==4711==ERROR: UndefinedBehaviorSanitizer: SEGV on unknown address 0x000000000000'
tsan='==================
WARNING: ThreadSanitizer: data race (pid=4711)
  Write of size 8 at 0x7b0c00000000 by thread T1:'

while IFS='|' read -r naam soort uitvoer; do
  verwag "$naam" "$soort" "$(printf '%b' "$uitvoer" | soort_fout)"
done <<EOF
passed, then the tracer crashed|spoorder|${geslaag//$'\n'/\\n}\n${spoorder//$'\n'/\\n}
the tracer crashed with no test output at all|spoorder|${spoorder//$'\n'/\\n}
failed, then the tracer crashed|fout|${misluk//$'\n'/\\n}\n${spoorder//$'\n'/\\n}
a leak|verslag|${geslaag//$'\n'/\\n}\n${lek//$'\n'/\\n}
a leak in a child process and the tracer crashed in this one|verslag|${lek//$'\n'/\\n}\n${geslaag//$'\n'/\\n}\n${spoorder//$'\n'/\\n}
use after free|verslag|${naGebruik//$'\n'/\\n}
use after free, and the tracer named too|verslag|${naGebruik//$'\n'/\\n}\n${spoorder//$'\n'/\\n}
undefined behaviour|verslag|${geslaag//$'\n'/\\n}\n${ubsan//$'\n'/\\n}
a crash under UBSan|verslag|${segv//$'\n'/\\n}
a data race|verslag|${tsan//$'\n'/\\n}\n${geslaag//$'\n'/\\n}
a failed check|fout|${misluk//$'\n'/\\n}
a time-out (no output of note)|fout|[ RUN      ] Stel.Geval
nothing at all|fout|
EOF

# The output of one test out of ctest's log, by its whole name only.
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
cat >"$werk/LastTest.log" <<'EOF'
Start testing: Dec 27 08:59 UTC
----------------------------------------------------------
2/3 Testing: stel.Geval2
2/3 Test: stel.Geval2
Command: "/x" "--gtest_filter=Geval2"
Output:
----------------------------------------------------------
twee
<end of output>
Test time =   0.03 sec
----------------------------------------------------------
Test Failed.
----------------------------------------------------------

1/3 Testing: stel.Geval
1/3 Test: stel.Geval
Command: "/x" "--gtest_filter=Geval"
Output:
----------------------------------------------------------
een
Output: of its own
<end of output>
Test time =   0.03 sec
EOF
verwag "the output of stel.Geval" "$(printf 'een\nOutput: of its own')" "$(uitvoer_van "$werk/LastTest.log" stel.Geval)"
verwag "the output of stel.Geval2" "twee" "$(uitvoer_van "$werk/LastTest.log" stel.Geval2)"
verwag "a test not in the log" "" "$(uitvoer_van "$werk/LastTest.log" stel.Geval3)"

# Scripted tests under ctest; each counts its runs in a file of its own. GEVAL prints WHAT
# and fails on the runs listed in FAAL (a second run not listed passes).
mkdir -p "$werk/projek"
cat >"$werk/geval.sh" <<'EOF'
#!/usr/bin/env bash
teller="$1.keer"; n=$(( $(cat "$teller" 2>/dev/null || echo 0) + 1 )); echo "$n" >"$teller"
case " $3 " in *" $n "*) printf '%b\n' "$2"; exit 1 ;; esac
echo "[  PASSED  ] 1 test."
EOF
{
  echo 'cmake_minimum_required(VERSION 3.16)'
  echo 'project(uitslag NONE)'
  echo 'enable_testing()'
  geval() { echo "add_test(NAME t.$1 COMMAND bash $werk/geval.sh $werk/$1 \"$2\" \"$3\")"; }
  geval slaag "" ""
  geval spoorder "${geslaag//$'\n'/\\\\n}\\\\n${spoorder//$'\n'/\\\\n}" "1"
  geval spoorderWeer "${geslaag//$'\n'/\\\\n}\\\\n${spoorder//$'\n'/\\\\n}" "1 2"
  geval verslag "${naGebruik//$'\n'/\\\\n}" "1"
  geval fout "${misluk//$'\n'/\\\\n}" "1"
} >"$werk/projek/CMakeLists.txt"
cmake -S "$werk/projek" -B "$werk/bou" >/dev/null

keer() { cat "$werk/$1.keer" 2>/dev/null || echo 0; }
loop() { # REGEX: the rule's exit status, 0 or 1
  rm -f "$werk"/*.keer
  if toets_weer_net_vir_spoorder "$werk/bou" -R "$1" >"$werk/uit.txt" 2>&1; then echo 0; else echo 1; fi
}
verwag "passed and a tracer crash: passes" 0 "$(loop '^t\.(slaag|spoorder)$')"
verwag "the tracer's test ran twice" 2 "$(keer spoorder)"
verwag "the test that passed ran once" 1 "$(keer slaag)"
verwag "the tracer crashed again: fails" 1 "$(loop '^t\.spoorderWeer$')"
verwag "it ran twice, no more" 2 "$(keer spoorderWeer)"
verwag "a report beside a tracer crash: fails" 1 "$(loop '^t\.(spoorder|verslag)$')"
verwag "the report's test ran once" 1 "$(keer verslag)"
verwag "nor did the tracer's test run again" 1 "$(keer spoorder)"
verwag "a failure of its own: fails" 1 "$(loop '^t\.fout$')"
verwag "it ran once" 1 "$(keer fout)"
verwag "nothing failed: passes" 0 "$(loop '^t\.slaag$')"

if [ "$foute" -gt 0 ]; then
  echo "$foute of the rule's cases failed"
  exit 1
fi
echo "every case of the rule holds"
