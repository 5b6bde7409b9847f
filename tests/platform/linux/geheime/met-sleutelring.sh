#!/usr/bin/env bash
# Runs a command against a private gnome-keyring in its own D-Bus session,
# with HOME and the data folder in a temporary folder that is removed after.
set -euo pipefail
if [ -z "${BRENVALA_IN_SESSIE:-}" ]; then
  export BRENVALA_IN_SESSIE=1
  exec dbus-run-session -- "$0" "$@"
fi
tmp=$(mktemp -d)
trap 'kill "${GNOME_KEYRING_PID:-}" 2>/dev/null || true; rm -rf "$tmp"' EXIT
export HOME="$tmp" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
eval "$(echo -n 'toets-wagwoord' | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL GNOME_KEYRING_PID
"$@"
