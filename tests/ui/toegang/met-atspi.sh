#!/bin/sh
# Runs a test under a virtual X server in a private D-Bus session, with Qt's AT-SPI
# bridge on; exit 77 (skipped) where the tools are missing.
for nodig in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$nodig" >/dev/null 2>&1 || [ -x "$nodig" ] || { echo "missing: $nodig"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing: python3-pyatspi"; exit 77; }
exec xvfb-run -a -s "-screen 0 1024x2000x24" dbus-run-session -- \
  env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 GTK_USE_PORTAL=0 "$@"
