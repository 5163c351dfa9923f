#!/usr/bin/env bash
# Soak: headless bot runs across the five heroes and many seeds under AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer. Each process plays until the end of the content, its run limit or a frame cap; every
# fourth one also restarts its run part-way; a death leads to the rebirth offer and the game over, whose Restart
# or Menu the bot presses by turns, so a process can finish more than one run (--runs). Prints every finished
# run, the median distance and score, the rebirths and the game overs per hero, and a closing line.
#
#   bash tools/soak.sh RUNS JOBS [FRAME_CAP]
#
# RUNS processes (hero = i mod 5, seed = SOAK_SEED + i), JOBS at a time, each as after the tutorial. Then SOAK_FRESH
# more (default 2) play a fresh install as a new player: the tutorial from the first launch, then a normal run, within
# SOAK_FRESH_CAP frames (default 2400); they count apart from the heroes' figures and must reach the normal run.
# SOAK_BUILD names the build folder (default build/dev, built with the dev preset when its binary is missing);
# SOAK_KEEP=1 keeps every log.
set -uo pipefail
cd "$(dirname "$0")/.."

runs=${1:?usage: soak.sh RUNS JOBS [FRAME_CAP]}
jobs=${2:?usage: soak.sh RUNS JOBS [FRAME_CAP]}
cap=${3:-15000}
build=${SOAK_BUILD:-build/dev}
base_seed=${SOAK_SEED:-1000}
fresh=${SOAK_FRESH:-2}
fresh_cap=${SOAK_FRESH_CAP:-2400}
binary=$build/app/fivefold

if [[ ! -x $binary ]]; then
    if [[ $build == build/dev ]]; then cmake --preset dev >/dev/null; fi
    cmake --build "$build" --target fivefold >/dev/null || { echo "soak: cannot build $binary" >&2; exit 2; }
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/fivefold-soak-XXXXXX")
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan-system.supp:print_suppressions=0}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Every run starts on an empty data folder; the rendered clips are shared instead of synthesised each run.
export FIVEFOLD_CLIP_CACHE=${FIVEFOLD_CLIP_CACHE:-$(realpath -m "$build")/clip-cache}

# One process: its summary lines go to $work/N.out, its log and sanitizer output to $work/N.err,
# its exit code to $work/N.code.
play_one() {
    local i=$1 hero=$(($1 % 5)) seed=$((base_seed + $1)) data="$work/data-$1"
    if ((i >= runs)); then
        # A fresh install: no hero and no tutorial step given, the stored progress starts empty.
        mkdir -p "$data"
        timeout 900 "$binary" --headless --seed "$seed" --frames "$fresh_cap" --data-dir "$data" --log-level warning \
            --autoplay --runs 2 >"$work/fresh-$i.out" 2>"$work/$i.err"
        echo $? >"$work/$i.code"
        rm -rf "$data"
        return
    fi
    local extra=(--runs 2 --tutorial-step Completed)
    # Every fourth, from the second, plays without fighting, so that its hero dies and meets the death panels.
    ((i % 4 == 1)) && extra=(--runs 3 --tutorial-step Completed --autoplay-passive)
    mkdir -p "$data"
    if ((i % 4 == 3)); then
        # A restart part-way through the first run, then play on to the end.
        local at=$((600 + (i * 389) % 2400))
        printf '{"steps": [{"run": %d}, {"restart": true}, {"until": "AwakeBoss", "maxFrames": %d}]}\n' \
            "$at" "$cap" >"$work/script-$i.json"
        extra=(--runs 3 --tutorial-step Completed --script "$work/script-$i.json")
    fi
    timeout 900 "$binary" --headless --seed "$seed" --hero "$hero" --frames "$cap" --data-dir "$data" \
        --log-level warning --autoplay "${extra[@]}" >"$work/$i.out" 2>"$work/$i.err"
    echo $? >"$work/$i.code"
    rm -rf "$data"
}
export -f play_one
export work binary cap base_seed runs fresh_cap

seq 0 $((runs + fresh - 1)) | xargs -P "$jobs" -I{} bash -c 'play_one {}'

crashes=0 reports=0 leaks=0
for ((i = 0; i < runs + fresh; i++)); do
    code=$(cat "$work/$i.code" 2>/dev/null || echo 255)
    err="$work/$i.err"
    s=$(grep -cE "ERROR: AddressSanitizer|runtime error:|ERROR: UndefinedBehaviorSanitizer" "$err")
    l=$(grep -c "ERROR: LeakSanitizer" "$err")
    reports=$((reports + s)) leaks=$((leaks + l))
    if [[ $code != 0 ]]; then
        crashes=$((crashes + 1))
        echo "soak: process $i (hero $((i % 5)), seed $((base_seed + i))) exited with $code; log kept in $err"
    elif ((s + l > 0)); then
        echo "soak: process $i (hero $((i % 5)), seed $((base_seed + i))) has sanitizer output; log kept in $err"
    fi
done
cat "$work"/[0-9]*.out | grep '^autoplay: run' | sort -t' ' -k5,5 -k7,7n -k3,3n >"$work/summary.txt"
cat "$work/summary.txt"

# Fields of a summary line: 3 run, 5 hero, 7 seed, 9 frames, 11 distance, 13 score, 15 kills, 17 coins, 19 end,
# 21 rebirths.
median() { sort -n | awk '{v[NR] = $1} END {if (NR == 0) print 0; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
for hero in Raven Edger Thor Kenshin Worgen; do
    n=$(awk -v h=$hero '$5 == h' "$work/summary.txt" | wc -l)
    ((n == 0)) && continue
    d=$(awk -v h=$hero '$5 == h {print $11}' "$work/summary.txt" | median)
    sc=$(awk -v h=$hero '$5 == h {print $13}' "$work/summary.txt" | median)
    ends=$(awk -v h=$hero '$5 == h {print $19}' "$work/summary.txt" | sort | uniq -c | awk '{printf "%s%s %s", sep, $1, $2; sep=", "}')
    reborn=$(awk -v h=$hero '$5 == h {r += $21} END {print r + 0}' "$work/summary.txt")
    overs=$(awk -v h=$hero '$5 == h && $19 == "gameover"' "$work/summary.txt" | wc -l)
    echo "soak: $hero: $n runs, median distance $d, median score $sc ($ends); $reborn rebirths, $overs game overs"
done
# A fresh install's first run is the tutorial's, ended in the menu; its second is a normal run.
through=0
for ((i = runs; i < runs + fresh; i++)); do
    if grep -q '^autoplay: run 1 .* end menu ' "$work/fresh-$i.out" && grep -q '^autoplay: run 2 ' "$work/fresh-$i.out"; then
        through=$((through + 1))
    else
        echo "soak: fresh install $i (seed $((base_seed + i))) did not get through the tutorial into a normal run"
    fi
done
((fresh > 0)) && echo "soak: $fresh fresh installs, $through through the tutorial into a normal run"
total_runs=$(wc -l <"$work/summary.txt")
frames=$(awk '{f += $9} END {print f + 0}' "$work/summary.txt")
echo "soak: $total_runs runs, $frames frames, $crashes crashes, $reports sanitizer reports, $leaks leaks"

if ((crashes + reports + leaks == 0 && through == fresh)) && [[ -z ${SOAK_KEEP:-} ]]; then rm -rf "$work"; else echo "soak: logs in $work"; fi
((crashes + reports + leaks == 0 && through == fresh))
