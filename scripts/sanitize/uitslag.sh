# shellcheck shell=bash
# What a failed test under the sanitizers failed of, from its output (sourced by
# scripts/sanitize.sh and by its test, tests/scripts/sanitize_uitslag.sh).

# soort_fout < OUTPUT: prints one word.
#   verslag   a sanitizer's report (AddressSanitizer, LeakSanitizer's leaks, UndefinedBehavior-
#             Sanitizer, ThreadSanitizer): the stage fails, whatever else the output holds
#   spoorder  LeakSanitizer could not check at the exit of a test that passed, as its tracer
#             thread crashed ("Tracer caught signal 11", then "LeakSanitizer has encountered a
#             fatal error"; it does now and then on a loaded machine): the test runs once more
#   fout      anything else (a failed check, a crash, a time-out): the stage fails
soort_fout() {
  local uit
  uit=$(cat)
  if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer: detected memory leaks|UndefinedBehaviorSanitizer|ThreadSanitizer)|WARNING: ThreadSanitizer|SUMMARY: (Address|Leak|UndefinedBehavior|Thread)Sanitizer|runtime error:' <<<"$uit"; then
    echo verslag
  elif grep -qF 'LeakSanitizer has encountered a fatal error' <<<"$uit" && ! grep -qE '^\[  FAILED  \]' <<<"$uit"; then
    echo spoorder
  else
    echo fout
  fi
}

# uitvoer_van LOG NAME: the output of test NAME as ctest's LastTest.log holds it.
uitvoer_van() {
  awk -v naam="$2" '
    $0 ~ /^[0-9]+\/[0-9]+ Testing: / { hier = (substr($0, index($0, "Testing: ") + 9) == naam); binne = 0; next }
    hier && $0 == "Output:" { binne = 1; getline; next }
    hier && $0 == "<end of output>" { binne = 0; hier = 0; next }
    binne { print }
  ' "$1"
}

# toets_weer_net_vir_spoorder DIR CTEST-ARGUMENTS...: runs ctest in DIR; when tests fail,
# each failure is told by its kind, and only when every one was LeakSanitizer's tracer do
# those tests run once more, which must then pass.
toets_weer_net_vir_spoorder() {
  local dir=$1
  shift
  local grens=(--output-on-failure --test-output-size-failed 50000000)
  if ctest --test-dir "$dir" "${grens[@]}" "$@"; then
    return 0
  fi
  local log="$dir/Testing/Temporary/LastTest.log" misluk="$dir/Testing/Temporary/LastTestsFailed.log"
  [ -f "$misluk" ] || return 1
  local weer=() naam soort reel goed=1
  while IFS= read -r reel; do
    naam=${reel#*:}
    soort=$(uitvoer_van "$log" "$naam" | soort_fout)
    echo "sanitize.sh: $naam failed: $soort"
    if [ "$soort" = spoorder ]; then
      weer+=("$naam")
    else
      goed=0
    fi
  done <"$misluk"
  [ "$goed" -eq 1 ] && [ ${#weer[@]} -gt 0 ] || return 1
  local patroon
  patroon=$(printf '%s\n' "${weer[@]}" | sed 's/[][\.*^$+?(){}|]/\\&/g' | paste -sd '|')
  echo "sanitize.sh: once more, as only LeakSanitizer's tracer failed: ${weer[*]}"
  ctest --test-dir "$dir" "${grens[@]}" -R "^($patroon)\$"
}
