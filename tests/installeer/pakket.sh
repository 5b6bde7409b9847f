#!/usr/bin/env bash
# pakket.sh: builds the Debian package (scripts/pakket.sh), checks it with lintian and as a user meets it,
# on a minimal Debian 12 root of its own (debootstrap, as root): `apt install ./brenvala_*.deb`
# brings everything it needs; the launcher entry and the icon are in place; the app starts
# (offscreen) to its first frame and takes a quick action from a second start; `apt remove`
# leaves nothing behind but the user's data.
# Run it as root, e.g. in a clean root: ../shared/tools/clean-root.sh bash tests/installeer/pakket.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
[ "$(id -u)" -eq 0 ] || { echo "pakket.sh: run as root" >&2; exit 2; }
fout() { echo "pakket: $*" >&2; exit 1; }

deb=$(bash scripts/pakket.sh | tail -n 1)
[ -f "$deb" ] || fout "no package built"
echo "package: $deb"
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends
# The Release package as lintian sees it (CI checks the one its own build makes).
lintian --fail-on error,warning,info --display-info "$deb" || fout "lintian found the tags above"

skoon=${SKOON:-/var/tmp/brenvala-skoon}
mirror=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap >/dev/null
for m in dev/pts dev proc; do mountpoint -q "$skoon/$m" 2>/dev/null && umount -l "$skoon/$m"; done
rm -rf --one-file-system "$skoon"
debootstrap --variant=minbase bookworm "$skoon" "$mirror" >/tmp/brenvala-skoon-debootstrap.log 2>&1 \
  || fout "debootstrap failed (see /tmp/brenvala-skoon-debootstrap.log)"
cp /etc/resolv.conf "$skoon/etc/resolv.conf"
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  cp /etc/apt/sources.list.d/debian.sources "$skoon/etc/apt/sources.list.d/" && rm -f "$skoon/etc/apt/sources.list"
fi
for m in proc dev dev/pts; do mount --bind "/$m" "$skoon/$m"; done
trap 'for m in dev/pts dev proc; do umount -l "$skoon/$m" 2>/dev/null; done' EXIT
cp "$deb" "$skoon/tmp/"
naam=$(basename "$deb")

# Inside the clean root: what is on it, outside the package manager's own state, the logs
# and the user's home.
cat >"$skoon/tmp/lys.sh" <<'EOF'
find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /tmp -o -path /run -o -path /root \
  -o -path /var/lib/dpkg -o -path /var/lib/apt -o -path /var/cache -o -path /var/log \) -prune -o -print | sort
EOF
cat >"$skoon/tmp/begin.sh" <<'EOF'
# Starts the installed app offscreen to its first frame; a second start hands it a quick action.
set -eu
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/loop DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
export QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true"
mkdir -p -m 0700 /tmp/loop
/usr/bin/brenvala >/tmp/uit 2>&1 &
pid=$!
for _ in $(seq 600); do
  grep -q "Frame rendered" /tmp/uit && break
  kill -0 $pid 2>/dev/null || { cat /tmp/uit; echo "the app ended before its first frame"; exit 1; }
  sleep 0.1
done
grep -q "Frame rendered" /tmp/uit || { cat /tmp/uit; echo "no first frame"; exit 1; }
timeout 30 /usr/bin/brenvala --kortpad sluit-aan || { echo "the second start did not hand over its action"; exit 1; }
kill -0 $pid || { echo "the app ended"; exit 1; }
kill $pid; wait $pid 2>/dev/null || true
echo "started to its first frame and took a quick action"
EOF
binne() { chroot "$skoon" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 bash -c "$1"; }

binne "apt-get update -qq"
binne "DEBIAN_FRONTEND=noninteractive apt install -y -q ./tmp/$naam" >/tmp/brenvala-skoon-apt.log 2>&1 \
  || { tail -n 30 /tmp/brenvala-skoon-apt.log; fout "apt install failed"; }
for f in /usr/bin/brenvala /usr/share/applications/brenvala.desktop /usr/share/icons/hicolor/scalable/apps/brenvala.svg \
  /usr/share/icons/hicolor/48x48/apps/brenvala.png /usr/share/icons/hicolor/256x256/apps/brenvala.png \
  /usr/lib/*/brenvala/libbrenvala_tesseract.so /usr/lib/*/brenvala/libbrenvala_geheime.so \
  /usr/lib/*/brenvala/libbrenvala_zxing.so /usr/lib/*/brenvala/libbrenvala_kamera.so \
  /usr/share/man/man1/brenvala.1.gz /usr/share/doc/brenvala/copyright /usr/share/doc/brenvala/changelog.gz; do
  compgen -G "$skoon$f" >/dev/null || fout "not installed: $f"
done
# No maintainer scripts: nothing for dpkg to keep once the package is removed.
dpkg-deb -e "$deb" "$skoon/tmp/beheer"
for s in preinst postinst prerm postrm; do [ -e "$skoon/tmp/beheer/$s" ] && fout "the package has a $s script"; done
grep -qx "Exec=/usr/bin/brenvala --kortpad skandeer" "$skoon/usr/share/applications/brenvala.desktop" || fout "desktop entry"
# Every library the installed files need is there.
if binne "ldd /usr/bin/brenvala /usr/lib/*/brenvala/*.so" | grep "not found"; then fout "a library is missing"; fi
binne "bash /tmp/begin.sh" || fout "the installed app did not start"

# Removed, and installed and removed again: the second round leaves the root as the first did,
# so nothing of the package stays but the user's data.
pakketleers=$(binne "dpkg -L brenvala")
binne "DEBIAN_FRONTEND=noninteractive apt remove -y -q brenvala" >>/tmp/brenvala-skoon-apt.log 2>&1 || fout "apt remove failed"
for f in $pakketleers; do
  [ -f "$skoon$f" ] && fout "left behind: $f"
done
binne "dpkg -s brenvala" >/dev/null 2>&1 && fout "dpkg still knows the package: $(binne 'dpkg -s brenvala | grep Status')"
binne "bash /tmp/lys.sh" >/tmp/brenvala-skoon-voor
binne "DEBIAN_FRONTEND=noninteractive apt install -y -q ./tmp/$naam && bash /tmp/begin.sh && apt remove -y -q brenvala" \
  >>/tmp/brenvala-skoon-apt.log 2>&1 || fout "second round failed"
binne "bash /tmp/lys.sh" >/tmp/brenvala-skoon-na
diff /tmp/brenvala-skoon-voor /tmp/brenvala-skoon-na || fout "apt remove left the files above"
[ -d "$skoon/root/.local/share/brenvala" ] || fout "the app kept no data folder"
echo "pakket: $naam installs, starts and is removed cleanly on a clean Debian 12 root"
