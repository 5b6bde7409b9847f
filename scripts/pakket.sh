#!/usr/bin/env bash
# Installs what is needed, builds the app optimised for speed (Release, in build-release/, as
# scripts/run.sh does) and makes its Debian package there; prints the package's path.
# Install it with: sudo apt install ./build-release/brenvala_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "$(nproc)" --target brenvala brenvala_ikone brenvala_dokumente
rm -f build-release/brenvala_*.deb
(cd build-release && cpack -G DEB >/dev/null)
ls "$PWD"/build-release/brenvala_*.deb
