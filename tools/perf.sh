#!/usr/bin/env bash
# The performance suite: builds the optimised game and its play benchmarks, measures, and prints one table.
#   tools/perf.sh [build-dir]     (default build/release; FIVEFOLD_JOBS sets the build's parallelism, default 6)
# Figures: frame cost of a busy stage and a busy fight (simulated, and drawn into an offscreen 1280x720 target),
# heap allocations per frame in steady play, how many times faster than real time a whole stage plays
# headless, the time from the launch to the first frame (headless, and in a window under Xvfb measured from
# outside: exec to the first non-black pixel on the screen), and the peak memory of a whole headless run and of a
# window, with the window's memory by kind.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
jobs=${FIVEFOLD_JOBS:-6}
launches=15  # start-up runs; the median is reported

cmake --preset release -B "$build" >/dev/null
cmake --build "$build" -j "$jobs" --target fivefold bench_run bench_fight >/dev/null
windowed=0  # the window figures need Xvfb and the X library the launch watcher is built with
if command -v Xvfb >/dev/null && cmake --build "$build" -j "$jobs" --target first_frame >/dev/null 2>&1; then windowed=1; fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

echo "Benchmarks (about a minute and a half)..." >&2
"$build/bench/run/bench_run" --benchmark_format=json --benchmark_out="$out/run.json" >/dev/null 2>"$out/run.log" ||
  { cat "$out/run.log" >&2; exit 1; }
"$build/bench/fight/bench_fight" --benchmark_filter=BM_BusyFightFrame --benchmark_format=json --benchmark_out="$out/fight.json" >/dev/null 2>"$out/fight.log" ||
  { cat "$out/fight.log" >&2; exit 1; }

# Start-up: the launcher's wall clock against the game's at the end of its first frame. One run first makes the
# data folder, so the timed ones start as a returning player's game does.
game=("$build/app/fivefold" --headless --hero 3 --seed 7 --data-dir "$out/data")
"${game[@]}" --frames 1 >/dev/null 2>&1
for _ in $(seq "$launches"); do
  launched=$EPOCHREALTIME
  line=$("${game[@]}" --frames 1 2>&1 | grep "First frame presented")
  echo "$launched $line" >>"$out/startup.txt"
done

# Peak memory of a whole stage played by the bot, headless.
/usr/bin/time -f "%M" -o "$out/rss.txt" "${game[@]}" --autoplay --frames 20000 >"$out/whole.log" 2>&1

# In a window on a fresh Xvfb with a black root: 11 launches, each timed by first_frame from its exec to the first
# non-black pixel; then one window run of 60 s of bot play whose memory is read by kind near its end.
if [ "$windowed" = 1 ]; then
  display=:$((90 + RANDOM % 400))
  Xvfb "$display" -screen 0 1280x720x24 -br -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$out"' EXIT
  sleep 1
  window=("$build/app/fivefold" --hero 3 --seed 7 --data-dir "$out/data")
  for _ in $(seq 11); do
    DISPLAY=$display SDL_VIDEODRIVER=x11 "$build/tools/first_frame" -- "${window[@]}" --frames 600 2>/dev/null |
      tail -n 1 >>"$out/window_start.txt" || true
  done
  DISPLAY=$display SDL_VIDEODRIVER=x11 /usr/bin/time -f "%M" -o "$out/window_rss.txt" \
    "${window[@]}" --autoplay --frames 3600 >/dev/null 2>&1 &
  timed=$!
  sleep 50
  played=$(pgrep -n -f -- "--data-dir $out/data" || true)
  [ -n "$played" ] && cat "/proc/$played/smaps" >"$out/window_smaps.txt" 2>/dev/null
  wait "$timed" || true
  kill "$xvfb" 2>/dev/null || true
fi

python3 - "$out" <<'EOF'
import json, re, statistics, sys
out = sys.argv[1]
benches = {}
for name in ("run", "fight"):
    for b in json.load(open(f"{out}/{name}.json"))["benchmarks"]:
        benches[b["name"].split("/iterations")[0]] = b

def bench(name):
    if name not in benches:
        sys.exit(f"perf.sh: benchmark {name} did not run")
    b = benches[name]
    if b.get("error_occurred"):
        sys.exit(f"perf.sh: {name}: {b.get('error_message')}")
    return b

rows = []  # figure, measured, target, met, measured by
suite = {"BM_BusyStageFrame": "bench_run", "BM_WholeStageHeadless": "bench_run", "BM_BusyFightFrame": "bench_fight"}
def frames(label, name, variant, target):
    b = bench(f"{name}/{variant}")
    rows.append((f"{label} frame, {variant}: p50 / p99", f"{b['p50_ms']:.3f} / {b['p99_ms']:.3f} ms",
                 f"p99 <= {target:.1f} ms", b["p99_ms"] <= target, f"{suite[name]} {name}/{variant}"))

# The simulated cost at 1, 4 and 16 times the busy fight's enemies, arrows and coins: it should grow no faster
# than the load.
def growth():
    cost = {n: bench(f"BM_BusyFightFrame/{v}")["p50_ms"] for n, v in ((1, "simulated"), (4, "simulated_x4"),
                                                                    (16, "simulated_x16"))}
    worst = max(cost[4] / cost[1] / 4, cost[16] / cost[1] / 16)
    rows.append(("Busy fight simulated p50 at 1x / 4x / 16x load",
                 f"{cost[1]:.3f} / {cost[4]:.3f} / {cost[16]:.3f} ms ({worst:.1f}x the load's growth at worst)",
                 "grows no faster than the load", worst <= 1.0, "bench_fight BM_BusyFightFrame/simulated*"))

def allocations(label, name):
    sim, drawn = bench(f"{name}/simulated"), bench(f"{name}/drawn")
    worst = max(sim["allocs_worst_frame"], drawn["allocs_worst_frame"])
    share = max(sim["allocating_frames_pct"], drawn["allocating_frames_pct"])
    rows.append((f"{label}: allocations per frame, simulated / drawn",
                 f"{sim['allocs_per_frame']:.3f} / {drawn['allocs_per_frame']:.3f} (worst frame {worst:.0f}, "
                 f"{share:.1f} % of frames)", "0", sim["allocs_per_frame"] + drawn["allocs_per_frame"] == 0,
                 f"{suite[name]} {name}/*, every malloc counted"))

for label, name in (("Busy stage", "BM_BusyStageFrame"), ("Busy fight", "BM_BusyFightFrame")):
    frames(label, name, "simulated", 4)
    frames(label, name, "drawn", 9.5)
growth()

whole = bench("BM_WholeStageHeadless")
ended = "AwakeBoss" if whole["reached_AwakeBoss"] == 3 else "the 20000-frame cap"
rows.append(("Whole first stage headless, bot playing: speed",
             f"{whole['x_realtime']:.0f}x real time ({whole['frames']:.0f} frames to {ended})", ">= 500x",
             whole["x_realtime"] >= 500, "bench_run BM_WholeStageHeadless"))
allocations("Busy stage", "BM_BusyStageFrame")
allocations("Busy fight", "BM_BusyFightFrame")

gaps, inner = [], []
for line in open(f"{out}/startup.txt"):
    m = re.match(r"(\d+\.\d+) First frame presented ([\d.]+) ms .*wall clock (\d+\.\d+) s", line)
    if m:
        gaps.append((float(m.group(3)) - float(m.group(1))) * 1000)
        inner.append(float(m.group(2)))
if not gaps:
    sys.exit("perf.sh: the game logged no first frame")
rows.append((f"Launch to first frame presented, headless (median of {len(gaps)})",
             f"{statistics.median(gaps):.0f} ms ({statistics.median(inner):.0f} ms of it from main)", "<= 150 ms",
             statistics.median(gaps) <= 150, "fivefold --headless --frames 1"))

import os
starts = []
if os.path.exists(f"{out}/window_start.txt"):
    starts = [float(v) for v in open(f"{out}/window_start.txt").read().split() if re.fullmatch(r"[\d.]+", v)]
if starts:
    rows.append((f"Launch to first non-black frame in a window under Xvfb (median of {len(starts)}, from outside)",
                 f"{statistics.median(starts):.0f} ms (fastest {min(starts):.0f})", "<= 150 ms",
                 statistics.median(starts) <= 150, "tools/first_frame -- fivefold (window, Xvfb)"))
else:
    rows.append(("Launch to first non-black frame in a window under Xvfb", "not measured (no Xvfb or X library)",
                 "<= 150 ms", None, "tools/first_frame"))

rss = int(open(f"{out}/rss.txt").read().split()[-1])
played = re.search(r"frames (\d+)", open(f"{out}/whole.log").read())
rows.append((f"Peak memory of a whole headless run (bot, {played.group(1) if played else '?'} frames)",
             f"{rss / 1024:.0f} MB", "<= 64 MB", rss / 1024 <= 64, "/usr/bin/time -f %M fivefold --headless --autoplay"))

# The window's memory by kind, from its mappings after 50 s of play: the GL driver's libraries, the other
# libraries, the game's own code, the heap, and anonymous memory (thread stacks, the driver's buffers).
kinds = {}
if os.path.exists(f"{out}/window_smaps.txt"):
    name = ""
    for line in open(f"{out}/window_smaps.txt"):
        head = re.match(r"[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)", line)
        if head:
            name = head.group(1).strip()
            continue
        m = re.match(r"Rss:\s+(\d+) kB", line)
        if not m:
            continue
        if re.search(r"LLVM|gallium|dri|libGL|swrast|mesa|libgbm|libdrm|libglapi", name): kind = "GL driver code"
        elif name.endswith("fivefold"): kind = "game code"
        elif ".so" in name: kind = "other libraries (SDL, X, C++)"
        elif name == "[heap]": kind = "heap (main arena)"
        elif name.startswith("["): kind = "stacks and kernel"
        elif name: kind = "mapped files (fonts, caches)"
        else: kind = "anonymous (thread arenas, driver buffers, stacks)"
        kinds[kind] = kinds.get(kind, 0) + int(m.group(1))
if os.path.exists(f"{out}/window_rss.txt"):
    wrss = int(open(f"{out}/window_rss.txt").read().split()[-1])
    rows.append(("Peak memory in a window (bot, 60 s)", f"{wrss / 1024:.0f} MB", "explained by kind", None,
                 "/usr/bin/time -f %M fivefold (window, Xvfb)"))

stage, fight = bench("BM_BusyStageFrame/simulated"), bench("BM_BusyFightFrame/simulated")
print("| Figure | Measured | Target | Met | Measured by |")
print("|---|---|---|---|---|")
for figure, measured, target, met, source in rows:
    print(f"| {figure} | {measured} | {target} | {'-' if met is None else 'yes' if met else 'NO'} | {source} |")
print(f"\nBusy stage: Kenshin running and jumping, {stage['platforms']:.0f} platforms with their enemies and traps, "
      f"{stage['coins']:.0f} coins in play on average, parallax scenery. Busy fight: Kenshin with his shadow clone out "
      f"{fight['skill1_out_pct']:.0f} % and shurikens out {fight['skill2_out_pct']:.0f} % of the frames, "
      f"{fight['enemies']:.0f} enemies ({fight['enemies_standing']:.1f} standing), {fight['shots']:.0f} arrows in "
      f"flight, {fight['coins']:.0f} coins, the in-game display. {bench('BM_BusyStageFrame/drawn')['iterations']} "
      "frames measured each after a 1800-frame warm-up; drawn frames use the software renderer.")
if kinds:
    total = sum(kinds.values())
    parts = ", ".join(f"{k} {v / 1024:.0f} MB" for k, v in sorted(kinds.items(), key=lambda kv: -kv[1]))
    print(f"\nWindow memory by kind after 50 s of play ({total / 1024:.0f} MB resident): {parts}.")
EOF
