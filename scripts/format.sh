#!/usr/bin/env bash
# Formats the project's own C++ sources with clang-format 14 and the style in .clang-format:
#   scripts/format.sh           rewrites every file that differs
#   scripts/format.sh --check   changes nothing; lists each file that differs and fails
# Only the tracked sources of src, relay, tests, bench, fuzz and installeer: nothing generated, no build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
command -v "$formatter" >/dev/null || { echo "format.sh: $formatter not found (scripts/setup.sh installs it)" >&2; exit 2; }

check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac

files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- src relay tests bench fuzz installeer | grep -E '\.(cpp|h|inc)$')
else
  mapfile -t files < <(find src relay tests bench fuzz installeer -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) | sort)
fi
[ ${#files[@]} -eq 0 ] && { echo "format.sh: no sources found" >&2; exit 2; }

if [ "$check" -eq 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "$(nproc)" "$formatter" -i --style=file
  exit 0
fi

# One line per file that differs, then the count; the diff itself with `git diff` after a run.
# Files go to clang-format in batches; it names each place that differs.
uitvoer=$(printf '%s\0' "${files[@]}" | xargs -0 -n 40 -P "$(nproc)" "$formatter" --style=file --dry-run -Werror 2>&1 >/dev/null) || true
differ=$(sed -n -E 's/^(.*):[0-9]+:[0-9]+: error: code should be clang-formatted.*$/\1/p' <<<"$uitvoer" | sort -u)
# Anything else clang-format says (a style it cannot read, a file it cannot open) fails.
anders=$(grep -E '(error|warning):' <<<"$uitvoer" | grep -v -F 'code should be clang-formatted' || true)
if [ -n "$anders" ]; then
  echo "$anders" >&2
  echo "format.sh: $formatter failed" >&2
  exit 2
fi
if [ -n "$differ" ]; then
  echo "$differ"
  echo "format.sh: $(echo "$differ" | wc -l) of ${#files[@]} files differ from .clang-format (run scripts/format.sh)" >&2
  exit 1
fi
echo "format.sh: ${#files[@]} files formatted as .clang-format says"
