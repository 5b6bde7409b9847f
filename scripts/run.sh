#!/usr/bin/env bash
# Installs what is needed, builds the app and starts it; arguments go to the app
# (e.g. --oorsprong http://127.0.0.1:8080 to use a relay on loopback).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target brenvala
exec build/src/app/brenvala "$@"
