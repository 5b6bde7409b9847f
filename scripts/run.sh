#!/usr/bin/env bash
# Installs what is needed, builds the app optimised for speed (Release, in build-release/, so
# the test build in build/ keeps its own settings) and starts it; arguments go to the app
# (e.g. --oorsprong http://127.0.0.1:8080 to use a relay on loopback).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "$(nproc)" --target brenvala
exec build-release/src/app/brenvala "$@"
