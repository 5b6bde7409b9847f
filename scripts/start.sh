#!/usr/bin/env bash
# Cold start to the first frame: builds Release in build-start/ and starts the app's
# start-up (bench_start_brenvala) and a one-rectangle Qt Quick window (bench_start_vloer,
# the toolkit's floor) N times each as fresh processes (N = $1, default 20), offscreen and,
# when xvfb-run exists, under Xvfb. Prints median and p90 of the wall time from exec to
# exit and the ratio app/floor. Fails only when a program fails, never on the ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
cmake -S . -B build-start -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-start -j "$(nproc)" --target bench_start_vloer bench_start_brenvala
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"

meet() { # platform-label, then the command that wraps each start (may be empty)
  python3 - "$runs" "$@" <<'PY'
import os, shutil, statistics, subprocess, sys, tempfile, time
runs, label, wrap = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
progs = {"floor": "build-start/bench/start/bench_start_vloer",
         "brenvala": "build-start/bench/start/bench_start_brenvala"}
times = {k: [] for k in progs}
for i in range(runs):
    for name, prog in progs.items():  # interleaved, so drift in load hits both alike
        data = tempfile.mkdtemp(prefix="brenvala-start-")
        env = dict(os.environ, XDG_DATA_HOME=data, XDG_CONFIG_HOME=data + "/config",
                   XDG_CACHE_HOME=data + "/cache",
                   DBUS_SESSION_BUS_ADDRESS="unix:path=" + data + "/no-bus")
        if not wrap:
            env["QT_QPA_PLATFORM"] = "offscreen"
        else:
            env.pop("QT_QPA_PLATFORM", None)
        t0 = time.perf_counter()
        p = subprocess.run(wrap + [prog], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        dt = time.perf_counter() - t0
        shutil.rmtree(data, ignore_errors=True)
        if p.returncode != 0:
            sys.stderr.write(p.stderr.decode(errors="replace"))
            sys.exit(f"{label}: {name} failed with exit code {p.returncode}")
        times[name].append(dt * 1000)
def p90(xs):
    xs = sorted(xs)
    return xs[min(len(xs) - 1, int(0.9 * len(xs) + 0.5) - 1)]
med = {k: statistics.median(v) for k, v in times.items()}
for k in progs:
    print(f"{label:10} {k:9} median {med[k]:7.1f} ms   p90 {p90(times[k]):7.1f} ms   (n={runs})")
print(f"{label:10} ratio brenvala/floor (median) {med['brenvala'] / med['floor']:.2f}  (goal <= 1.5)")
PY
}

meet offscreen
if command -v xvfb-run >/dev/null; then
  # One X server for all runs, so its own start-up is not counted.
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f meet); runs=$runs; meet xvfb"
fi
