#!/usr/bin/env bash
# Cold start to the first frame: builds Release in build-start/ and starts the app's
# start-up (bench_start_brenvala), a one-rectangle Qt Quick window (bench_start_vloer, the
# toolkit's floor) and that window with one line of text (bench_start_vloer_teks, so the
# fonts' share shows) N times each as fresh processes (N = $1, default 20), interleaved.
# Prints median and p90 of the time from starting the process to its first frame swapped
# (each program prints the monotonic clock then), the ratio of each to the floors, and the
# medians to exit. Fails only when a program fails, never on a ratio.
#
# The starts, each block on its own:
# - offscreen: QT_QPA_PLATFORM=offscreen (Qt Quick draws with its software renderer);
# - x11-cold, x11-warm (when xvfb-run exists): real X11 windows on one Xvfb server
#   (QT_QPA_PLATFORM=xcb), OpenGL by Mesa's software driver (llvmpipe). "cold" gives every
#   start a new cache folder (no shader cache); "warm" keeps one cache folder per program
#   between its starts, filled by one untimed start first, as a desktop after its first run;
# - x11-software: the same X server and a warm cache, the floors drawn by Qt Quick's
#   software renderer (QT_QUICK_BACKEND=software): the renderer the app picks itself on a
#   software OpenGL driver, so its ratio to these floors is the one that counts there.
# The app's own choice of renderer applies in every block; "brenvala-gl" (X11 only) is a
# later start made to draw with OpenGL (QSG_RHI_BACKEND=opengl) all the same.
#
# "brenvala" is a first start (a new data folder: the first-run tour shows),
# "brenvala-terug" a later one (the tour seen); HISTORIE (default 1000; 0 for none) adds the
# app started on a data folder that also holds that many settled bills ("brenvala+N"), and
# "brenvala-tafel" a later start with a live host table on file (its token asked of a
# credential store that does not answer).
#
# BUILD_DIR (default build-start), PROGRAMS ("name=path ...", the first one the floor),
# BLOCKS (default "offscreen x11-cold x11-warm x11-software") select what runs; CPUS (e.g.
# "4-7") pins every start, and the X server, to those cores with taskset. ANDER, another
# build folder (say, of main), adds its app's first and later start ("ander",
# "ander-terug"), interleaved with the rest, for a before and after.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
build=${BUILD_DIR:-build-start}
blocks=${BLOCKS:-"offscreen x11-cold x11-warm x11-software"}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target bench_start_vloer bench_start_vloer_teks bench_start_brenvala bench_start_vul
start=$build/bench/start
export START_PROGRAMS=${PROGRAMS:-"floor=$start/bench_start_vloer floor+text=$start/bench_start_vloer_teks brenvala=$start/bench_start_brenvala"}
historie=${HISTORIE:-1000}
export START_SADE=""
saad=$(mktemp -d /tmp/brenvala-saad-XXXXXX)
trap 'rm -rf "$saad"' EXIT
export START_SAAD=$saad
if [ -z "${PROGRAMS:-}" ]; then
  # Filled data folders, copied afresh before each of these starts (the copy is not timed):
  # one that has seen the first-run tour ("brenvala-terug", as every start after the first)
  # and, unless HISTORIE is 0, one that also holds that many settled bills.
  vul() { # folder, bills[, tafel]
    mkdir -p "$1"
    XDG_DATA_HOME=$1 XDG_CONFIG_HOME=$1/config XDG_CACHE_HOME=$1/cache QT_QPA_PLATFORM=offscreen \
      "$start/bench_start_vul" "${@:2}"
    rm -rf "$1/cache"
  }
  vul "$saad/terug" 0
  vul "$saad/tafel" 0 tafel
  START_PROGRAMS="$START_PROGRAMS brenvala-terug=$start/bench_start_brenvala"
  START_PROGRAMS="$START_PROGRAMS brenvala-tafel=$start/bench_start_brenvala"
  START_SADE="brenvala-terug=$saad/terug brenvala-tafel=$saad/tafel brenvala-gl=$saad/terug"
  if [ -n "${ANDER:-}" ]; then
    START_PROGRAMS="$START_PROGRAMS ander=$ANDER/bench/start/bench_start_brenvala"
    START_PROGRAMS="$START_PROGRAMS ander-terug=$ANDER/bench/start/bench_start_brenvala"
    START_SADE="$START_SADE ander-terug=$saad/terug"
  fi
  if [ "$historie" -gt 0 ]; then
    vul "$saad/historie" "$historie"
    START_PROGRAMS="$START_PROGRAMS brenvala+$historie=$start/bench_start_brenvala"
    START_SADE="$START_SADE brenvala+$historie=$saad/historie"
  fi
fi
pin=()
if [ -n "${CPUS:-}" ]; then
  pin=(taskset -c "$CPUS")
fi
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)${CPUS:+, pinned to cores $CPUS}"

meet() { # block, then the command that wraps each start (may be empty)
  python3 - "$runs" "$@" <<'PY'
import os, shutil, statistics, subprocess, sys, tempfile, time
runs, block, wrap = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
x11 = block.startswith("x11")
progs = dict(p.split("=", 1) for p in os.environ["START_PROGRAMS"].split())
seeds = dict(p.split("=", 1) for p in os.environ.get("START_SADE", "").split())
if x11 and "brenvala-terug" in progs:
    progs["brenvala-gl"] = progs["brenvala-terug"]
extra = {}  # environment of one program in this block
for name in progs:
    extra[name] = {}
    if block == "x11-software" and name.startswith("floor"):
        extra[name]["QT_QUICK_BACKEND"] = "software"
    if name == "brenvala-gl":
        extra[name]["QSG_RHI_BACKEND"] = "opengl"
warm = block in ("x11-warm", "x11-software")
caches = {}
if warm:  # one cache folder per program, kept between its starts
    for name in progs:
        caches[name] = tempfile.mkdtemp(prefix="brenvala-cache-", dir=os.environ["START_SAAD"])

def start(name, prog):
    data = tempfile.mkdtemp(prefix="brenvala-start-")
    if name in seeds:
        shutil.copytree(seeds[name], data, dirs_exist_ok=True)
    env = dict(os.environ, XDG_DATA_HOME=data, XDG_CONFIG_HOME=data + "/config",
               XDG_CACHE_HOME=caches.get(name, data + "/cache"),
               DBUS_SESSION_BUS_ADDRESS="unix:path=" + data + "/no-bus",
               QT_QPA_PLATFORM="xcb" if x11 else "offscreen")
    for k in ("QT_QUICK_BACKEND", "QSG_RHI_BACKEND", "QSG_INFO"):
        env.pop(k, None)
    env.update(extra[name])
    # Each program prints the monotonic clock at its first frame; the wrapper (taskset)
    # is counted, as it execs the program at once.
    t0 = time.monotonic_ns()
    p = subprocess.run(wrap + [prog], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    t1 = time.monotonic_ns()
    shutil.rmtree(data, ignore_errors=True)
    marks = [l.split()[1] for l in p.stdout.decode().splitlines() if l.startswith("eerste-raam ")]
    if p.returncode != 0 or not marks:
        sys.stderr.write(p.stderr.decode(errors="replace"))
        sys.exit(f"{block}: {name} failed with exit code {p.returncode}")
    return (int(marks[0]) - t0) / 1e6, (t1 - t0) / 1e6

if warm:
    for name, prog in progs.items():
        start(name, prog)
frame = {k: [] for k in progs}
end = {k: [] for k in progs}
for i in range(runs):
    for name, prog in progs.items():  # interleaved, so drift in load hits all alike
        f, e = start(name, prog)
        frame[name].append(f)
        end[name].append(e)
def p90(xs):
    xs = sorted(xs)
    return xs[min(len(xs) - 1, int(0.9 * len(xs) + 0.5) - 1)]
med = {k: statistics.median(v) for k, v in frame.items()}
for k in progs:
    print(f"{block:12} {k:14} first frame median {med[k]:7.1f} ms  p90 {p90(frame[k]):7.1f} ms"
          f"   exit median {statistics.median(end[k]):7.1f} ms   (n={runs})")
names = list(progs)
for k in names[1:]:
    print(f"{block:12} ratio {k}/{names[0]} (first frame, median) {med[k] / med[names[0]]:.2f}")
# The goal is set against the floor that draws text.
if "floor+text" in med:
    for k in names[1:]:
        if k != "floor+text":
            print(f"{block:12} ratio {k}/floor+text (first frame, median) {med[k] / med['floor+text']:.2f}  (goal <= 1.5)")
for d in caches.values():
    shutil.rmtree(d, ignore_errors=True)
PY
}

x11=()
for block in $blocks; do
  case $block in
    offscreen) meet offscreen "${pin[@]}" ;;
    x11-*) x11+=("$block") ;;
    *) echo "unknown block $block" >&2; exit 2 ;;
  esac
done
if [ ${#x11[@]} -gt 0 ]; then
  if command -v xvfb-run >/dev/null; then
    # One X server for all runs, so its own start-up is not counted; it runs on the same
    # cores as the starts, as a desktop's server shares the machine with its apps.
    "${pin[@]}" xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c \
      "$(declare -f meet); runs=$runs; for b in ${x11[*]}; do meet \$b ${pin[*]}; done"
  else
    echo "xvfb-run not found: no X11 starts" >&2
  fi
fi
