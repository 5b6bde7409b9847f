#!/usr/bin/env bash
# Cold start to the first frame: builds Release in build-start/ and starts the app's
# start-up (bench_start_brenvala), a one-rectangle Qt Quick window (bench_start_vloer, the
# toolkit's floor) and that window with one line of text (bench_start_vloer_teks, so the
# fonts' share shows) N times each as fresh processes (N = $1, default 20), offscreen and,
# when xvfb-run exists, under Xvfb. Prints median and p90 of the time from starting the
# process to its first frame swapped (each program prints the monotonic clock then), the
# ratio of each to the floor, and the medians to exit. BUILD_DIR (default build-start) and
# PROGRAMS ("name=path ...", the first one the floor) select what runs. "brenvala" is a
# first start (a new data folder: the first-run tour shows), "brenvala-terug" a later one
# (the tour seen); HISTORIE (default 1000; 0 for none) adds the app started on a data
# folder that also holds that many settled bills ("brenvala+N"), and "brenvala-tafel" a later
# start with a live host table on file (its token asked of a credential store that does
# not answer). Fails only when a
# program fails, never on the ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
build=${BUILD_DIR:-build-start}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target bench_start_vloer bench_start_vloer_teks bench_start_brenvala bench_start_vul
export START_PROGRAMS=${PROGRAMS:-"floor=$build/bench/start/bench_start_vloer floor+text=$build/bench/start/bench_start_vloer_teks brenvala=$build/bench/start/bench_start_brenvala"}
historie=${HISTORIE:-1000}
export START_SADE=""
if [ -z "${PROGRAMS:-}" ]; then
  # Filled data folders, copied afresh before each of these starts (the copy is not timed):
  # one that has seen the first-run tour ("brenvala-terug", as every start after the first)
  # and, unless HISTORIE is 0, one that also holds that many settled bills.
  saad=$(mktemp -d /tmp/brenvala-saad-XXXXXX)
  trap 'rm -rf "$saad"' EXIT
  vul() { # folder, bills[, tafel]
    mkdir -p "$1"
    XDG_DATA_HOME=$1 XDG_CONFIG_HOME=$1/config XDG_CACHE_HOME=$1/cache QT_QPA_PLATFORM=offscreen \
      "$build/bench/start/bench_start_vul" "${@:2}"
  }
  vul "$saad/terug" 0
  vul "$saad/tafel" 0 tafel
  START_PROGRAMS="$START_PROGRAMS brenvala-terug=$build/bench/start/bench_start_brenvala"
  START_PROGRAMS="$START_PROGRAMS brenvala-tafel=$build/bench/start/bench_start_brenvala"
  START_SADE="brenvala-terug=$saad/terug brenvala-tafel=$saad/tafel"
  if [ "$historie" -gt 0 ]; then
    vul "$saad/historie" "$historie"
    START_PROGRAMS="$START_PROGRAMS brenvala+$historie=$build/bench/start/bench_start_brenvala"
    START_SADE="$START_SADE brenvala+$historie=$saad/historie"
  fi
fi
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"

meet() { # platform-label, then the command that wraps each start (may be empty)
  python3 - "$runs" "$@" <<'PY'
import os, shutil, statistics, subprocess, sys, tempfile, time
runs, label, wrap = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
progs = dict(p.split("=", 1) for p in os.environ["START_PROGRAMS"].split())
seeds = dict(p.split("=", 1) for p in os.environ.get("START_SADE", "").split())
frame = {k: [] for k in progs}
end = {k: [] for k in progs}
for i in range(runs):
    for name, prog in progs.items():  # interleaved, so drift in load hits both alike
        data = tempfile.mkdtemp(prefix="brenvala-start-")
        if name in seeds:
            shutil.copytree(seeds[name], data, dirs_exist_ok=True)
        env = dict(os.environ, XDG_DATA_HOME=data, XDG_CONFIG_HOME=data + "/config",
                   XDG_CACHE_HOME=data + "/cache",
                   DBUS_SESSION_BUS_ADDRESS="unix:path=" + data + "/no-bus")
        if not wrap:
            env["QT_QPA_PLATFORM"] = "offscreen"
        else:
            env.pop("QT_QPA_PLATFORM", None)
        t0 = time.monotonic_ns()
        p = subprocess.run(wrap + [prog], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        t1 = time.monotonic_ns()
        shutil.rmtree(data, ignore_errors=True)
        marks = [l.split()[1] for l in p.stdout.decode().splitlines() if l.startswith("eerste-raam ")]
        if p.returncode != 0 or not marks:
            sys.stderr.write(p.stderr.decode(errors="replace"))
            sys.exit(f"{label}: {name} failed with exit code {p.returncode}")
        frame[name].append((int(marks[0]) - t0) / 1e6)
        end[name].append((t1 - t0) / 1e6)
def p90(xs):
    xs = sorted(xs)
    return xs[min(len(xs) - 1, int(0.9 * len(xs) + 0.5) - 1)]
med = {k: statistics.median(v) for k, v in frame.items()}
for k in progs:
    print(f"{label:10} {k:14} first frame median {med[k]:7.1f} ms  p90 {p90(frame[k]):7.1f} ms"
          f"   exit median {statistics.median(end[k]):7.1f} ms   (n={runs})")
names = list(progs)
for k in names[1:]:
    print(f"{label:10} ratio {k}/{names[0]} (first frame, median) {med[k] / med[names[0]]:.2f}")
# The goal is set against the floor that draws text.
if "floor+text" in med:
    for k in names[1:]:
        if k != "floor+text":
            print(f"{label:10} ratio {k}/floor+text (first frame, median) {med[k] / med['floor+text']:.2f}  (goal <= 1.5)")
PY
}

meet offscreen
if command -v xvfb-run >/dev/null; then
  # One X server for all runs, so its own start-up is not counted.
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f meet); runs=$runs; meet xvfb"
fi
