#!/usr/bin/env bash
# Compiler launcher of the clang builds (scripts/sanitize.sh asan, scripts/fuzz.sh) when
# BRENVALA_CLAZY=1: each of the project's own sources is compiled with clazy's plugin
# (clazy 1.11 on clang 14) in the same compile, with the checks .clazy gives it, the same
# header filter as scripts/clazy.sh and nothing reported in a build folder. The compile is
# the build's as before (its own warnings stay errors; clazy's stay warnings). What clazy
# says goes to clazy/<object>.log in the build folder, and clazy/<object>.bron names the
# source and its checks; `scripts/clazy.sh --logs FOLDER` reports the findings and checks
# the sources no compile here covered.
#   (CMake) CMAKE_CXX_COMPILER_LAUNCHER=scripts/clazy/kompileer.sh: kompileer.sh COMPILER ARGS...
set -uo pipefail
bron=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source-path=SCRIPTDIR source=../eie-bronne.sh
. "$bron/scripts/eie-bronne.sh"
# shellcheck source-path=SCRIPTDIR source=kontroles.sh
. "$bron/scripts/clazy/kontroles.sh"

bronleer="" objek=""
argumente=("$@")
for ((i = 0; i < ${#argumente[@]}; i++)); do
  case ${argumente[i]} in
    -c) bronleer=${argumente[i + 1]:-} ;;
    -o) objek=${argumente[i + 1]:-} ;;
  esac
done
[[ "$bronleer" =~ ^$bron/($eie_dele)/.*\.cpp$ && -n "$objek" ]] || exec "$@"

eie=${bronleer#"$bron"/}
checks=$(clazy_kontroles "$(clazy_dele "$bron")" "$eie")
logs="$PWD/clazy"
mkdir -p "$logs"
naam=$(printf '%s' "$objek" | md5sum | cut -c1-16)
uit=$(mktemp "$logs/.$naam.XXXXXX")
CLAZY_NO_WERROR=1 CLAZY_HEADER_FILTER="^$bron/($eie_dele)/" CLAZY_IGNORE_DIRS="^$bron/build[^/]*/" \
  "$@" -Xclang -load -Xclang ClazyPlugin.so -Xclang -add-plugin -Xclang clazy \
  -Xclang -plugin-arg-clazy -Xclang "$checks" 2>"$uit"
status=$?
cat "$uit" >&2
mv -f "$uit" "$logs/$naam.log"
if [ "$status" -eq 0 ]; then
  printf '%s\n%s\n' "$bronleer" "$checks" >"$logs/$naam.bron"
else
  rm -f "$logs/$naam.bron"
fi
exit "$status"
