#!/usr/bin/env bash
# Installs every Debian 12 package Brenvala needs to build, test and run.
# Does nothing when all are present already.
set -euo pipefail

packages=(
  # toolchain; clang 14's sanitizer runtimes (recommended only), its OpenMP for the
  # sanitizer build of the receipt reader, llvm's symboliser for the sanitizers' reports,
  # its format and tidy tools, and clazy's Qt checks (on clang 14 and its libraries)
  build-essential cmake ninja-build pkg-config git clang-14 libclang-rt-14-dev libomp-14-dev llvm-14
  clang-format-14 clang-tidy-14 clang-tools-14 python3-yaml
  clazy libclang-cpp14 libllvm14
  # test and benchmark frameworks
  libgtest-dev libgmock-dev libbenchmark-dev
  # Qt 6.4, QML runtime modules, coroutines
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-svg-dev libqt6sql6-sqlite
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtqml-workerscript
  qml6-module-qtqml qml6-module-qtqml-models
  qml6-module-qtquick-shapes qml6-module-qttest
  qml6-module-qtmultimedia qcoro-qt6-dev
  # WebP (and other) picture readers; the camera through GStreamer at run time
  qt6-image-formats-plugins gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # libraries
  zlib1g-dev libintelrdfpmath-dev libsqlite3-dev libzxing-dev
  libtesseract-dev tesseract-ocr-afr tesseract-ocr-eng
  libsecret-1-dev libcpp-httplib-dev libfontconfig-dev libboost-dev libxcb1-dev
  # reference crypto, tests and benchmarks only
  libssl-dev libsodium-dev
  # fonts, so every machine draws the same
  fonts-dejavu-core fonts-dejavu-extra fonts-noto-color-emoji
  fonts-material-design-icons-iconfont
  # services and tools the tests use (xvfb-run needs xauth, which xvfb only recommends)
  dbus dbus-x11 gnome-keyring libreoffice-calc-nogui xvfb xauth
  # the desktop entry's checks (desktop-file-validate, and GLib's own reading through its
  # Python binding), the Debian package (dpkg-shlibdeps reads its libraries with file)
  # and lintian's check of it
  desktop-file-utils python3-gi gir1.2-glib-2.0 dpkg-dev file lintian
  # the screen-reader tests: the AT-SPI bus and its Python client, Orca with a speech
  # server (its silent module) to hear what it says
  at-spi2-core python3-pyatspi orca speech-dispatcher
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
# dpkg unpacks without syncing each file to disk: a machine that stops halfway through
# is set up again anyway, and the syncs take a third of the install.
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends \
  -o Dpkg::Options::=--force-unsafe-io "${missing[@]}"
