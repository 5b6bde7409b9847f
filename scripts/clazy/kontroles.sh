# shellcheck shell=bash
# Sourced by scripts/clazy.sh and scripts/clazy/kompileer.sh: the clazy checks .clazy gives
# each of the project's own sources.

# clazy_dele BRON: the checks for every source on the first line, then those of each
# `[folder ...]` part of BRON/.clazy, one part a line: "folder-regex checks".
clazy_dele() {
  awk 'BEGIN { n = 0 }
    { sub(/#.*/, ""); gsub(/^[ \t]+|[ \t]+$/, "") }
    $0 == "" { next }
    /^\[.*\]$/ { gsub(/^\[|\]$/, ""); n++; gsub(/[ \t]+/, "|"); waar[n] = $0; next }
    { lys[n] = lys[n] (lys[n] == "" ? "" : ",") $0 }
    END { print lys[0]; for (i = 1; i <= n; i++) print waar[i] " " lys[i] }' "$1/.clazy"
}

# clazy_kontroles DELE PATH: the checks for the source at PATH (relative to the project),
# from DELE as clazy_dele prints it.
clazy_kontroles() {
  local checks waar lys
  { read -r checks; while read -r waar lys; do
      [[ "$2" =~ ^($waar)/ ]] && checks+=",$lys"
    done; } <<<"$1"
  printf '%s\n' "$checks"
}
