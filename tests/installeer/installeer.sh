#!/usr/bin/env bash
# installeer.sh BUILD BINDIR LIBDIR: installs the build into a temporary prefix and checks what the
# user's desktop meets: the executable and its libraries, the desktop entry with its quick
# actions (desktop-file-validate, and GLib's reading), the icon, the documents; then starts
# the installed app offscreen, with the build's libraries moved out of reach, to its first
# frame, hands it a quick action from a second start and checks which libraries it runs with.
set -euo pipefail
bou=$(cd "$1" && pwd)
bindir=$2 # where the executable goes, under the prefix
libdir=$3 # where its libraries go
tmp=$(mktemp -d /tmp/brenvala-installeer-XXXXXX)
lib="$bou/lib"
weg="$bou/lib.weg-$$"
pid=
opruim() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  if [ -d "$weg" ]; then mv "$weg" "$lib"; fi
  rm -rf "$tmp"
}
trap opruim EXIT
fout() { echo "installeer: $*" >&2; exit 1; }

prefix="$tmp/prefix met spasie"
cmake --install "$bou" --prefix "$prefix" >/dev/null
program="$prefix/$bindir/brenvala"
[ -x "$program" ] || fout "no executable at $program"
for b in zxing kamera tesseract geheime; do
  [ -f "$prefix/$libdir/libbrenvala_$b.so" ] || fout "library $b not installed"
done

# The run paths point into the prefix, never into the build.
runpath() { readelf -d "$1" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p'; }
na=$(realpath -m --relative-to="/$bindir" "/$libdir")
[ "$(runpath "$program")" = "\$ORIGIN/$na" ] || fout "executable's run path: $(runpath "$program")"
[ "$(runpath "$prefix/$libdir/libbrenvala_kamera.so")" = '$ORIGIN' ] || fout "camera library's run path"
if grep -rqF "$bou" "$prefix"; then fout "an installed file names the build folder"; fi

# The desktop entry and its quick actions.
inskrywing="$prefix/share/applications/brenvala.desktop"
desktop-file-validate "$inskrywing" || fout "the desktop entry does not validate"
sleutel() { sed -n "/^\[$1\]/,/^\[/p" "$inskrywing" | sed -n "s/^$2=//p"; }
[ "$(sleutel 'Desktop Entry' Comment)" = "What do we leave the waiter?" ] || fout "comment"
[ "$(sleutel 'Desktop Entry' 'Comment\[af\]')" = "Wat los ons vir die kelner?" ] || fout "Afrikaans comment"
[ "$(sleutel 'Desktop Entry' Exec)" = "\"$program\"" ] || fout "Exec: $(sleutel 'Desktop Entry' Exec)"
# TryExec is a plain string: the path bare, spaces and all.
[ "$(sleutel 'Desktop Entry' TryExec)" = "$program" ] || fout "TryExec: $(sleutel 'Desktop Entry' TryExec)"
sleutel 'Desktop Entry' Keywords | grep -q '^tip;' || fout "no Keywords"
sleutel 'Desktop Entry' 'Keywords\[af\]' | grep -q 'rekening;' || fout "no Afrikaans Keywords"
[ "$(sleutel 'Desktop Entry' Icon)" = brenvala ] || fout "icon"
[ "$(sleutel 'Desktop Entry' StartupWMClass)" = brenvala ] || fout "window class"
[ "$(sleutel 'Desktop Entry' Actions)" = "sakrekenaar;skandeer;sluit-aan;" ] || fout "actions"
for a in "sakrekenaar Calculator Sakrekenaar" "skandeer Scan Skandeer" "sluit-aan Join Sluit aan"; do
  read -r naam en af <<<"$a"
  [ "$(sleutel "Desktop Action $naam" Name)" = "$en" ] || fout "action $naam: name"
  [ "$(sleutel "Desktop Action $naam" 'Name\[af\]')" = "$af" ] || fout "action $naam: Afrikaans name"
  [ "$(sleutel "Desktop Action $naam" Exec)" = "\"$program\" --kortpad $naam" ] || fout "action $naam: Exec"
done

# GLib's own reading of the entry, as GNOME's launchers and `gio launch` read it: it
# finds the program (TryExec and Exec's first word), and the quick actions.
/usr/bin/python3 - "$inskrywing" "$program" <<'PY' || fout "GLib does not take the desktop entry"
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib
inskrywing, program = sys.argv[1], sys.argv[2]
app = Gio.DesktopAppInfo.new_from_filename(inskrywing)
if app is None:
    sys.exit("GLib finds no application in " + inskrywing)
ok, argv = GLib.shell_parse_argv(app.get_commandline())
if argv[0] != program:
    sys.exit("GLib would run " + argv[0])
if app.list_actions() != ["sakrekenaar", "skandeer", "sluit-aan"]:
    sys.exit("GLib's actions: " + str(app.list_actions()))
PY

# The icon: the drawing and each size of PNG.
[ -f "$prefix/share/icons/hicolor/scalable/apps/brenvala.svg" ] || fout "no scalable icon"
for n in 16 22 24 32 48 64 128 256 512; do
  png="$prefix/share/icons/hicolor/${n}x${n}/apps/brenvala.png"
  file "$png" | grep -q "PNG image data, $n x $n, 8-bit/color RGBA" || fout "icon $n: $(file "$png")"
done

# The documents: the manual page, the copyright file and the changelog.
gzip -t "$prefix/share/man/man1/brenvala.1.gz" || fout "no manual page"
gzip -t "$prefix/share/doc/brenvala/changelog.gz" || fout "no changelog"
[ -s "$prefix/share/doc/brenvala/copyright" ] || fout "no copyright file"

# The command line, before any display is needed.
"$program" --help | grep -q -- "--kortpad <action>" || fout "--help does not list --kortpad"
set +e
uit=$("$program" --kortpad nuwe-tafel 2>&1)
kode=$?
set -e
[ $kode -eq 2 ] || fout "an unknown quick action ended with $kode"
[ "$uit" = "brenvala: unknown quick action 'nuwe-tafel'; one of: sakrekenaar, skandeer, sluit-aan" ] || fout "unknown action: $uit"

# Started from the prefix with the build's libraries out of reach.
mv "$lib" "$weg"
mkdir -p -m 0700 "$tmp/data" "$tmp/run"
export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache" XDG_RUNTIME_DIR="$tmp/run"
export QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/brenvala-bus
export QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true"
"$program" --kortpad sakrekenaar >"$tmp/uit" 2>&1 &
pid=$!
for _ in $(seq 600); do
  grep -q "Frame rendered" "$tmp/uit" && break
  kill -0 "$pid" 2>/dev/null || { cat "$tmp/uit" >&2; fout "the installed app ended before its first frame"; }
  sleep 0.1
done
grep -q "Frame rendered" "$tmp/uit" || { cat "$tmp/uit" >&2; fout "no first frame within a minute"; }

# A second start hands its quick action to the running window and leaves.
timeout 30 "$program" --kortpad skandeer || fout "the second start did not hand over its action"
kill -0 "$pid" 2>/dev/null || fout "the running app ended"
# Whatever of our own libraries it has loaded comes from the prefix.
if grep -q libbrenvala_ "/proc/$pid/maps"; then
  grep libbrenvala_ "/proc/$pid/maps" | grep -vqF "$prefix/$libdir/" && fout "a library from outside the prefix"
fi
echo "installed, validated and started from $prefix"
grep -m1 "Frame rendered" "$tmp/uit"
