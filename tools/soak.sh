#!/usr/bin/env bash
# Soak: headless bot runs across the five heroes and many seeds under AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer. Each process plays until the end of the content, its run limit or a frame cap; some play
# without fighting and some restart their run part-way; a death leads to the rebirth offer and the game over,
# whose Restart or Menu the bot presses by turns, so a process can finish more than one run (--runs). Beside
# these capped runs it plays whole games, stage 1 to the end scene, one per hero. Prints every finished run, the median
# distance and score, the rebirths and the game overs per hero, each whole game, and a closing line.
#
#   bash tools/soak.sh RUNS JOBS [FRAME_CAP]
#
# RUNS processes (hero = i mod 5, seed = SOAK_SEED + i), JOBS at a time, as after the tutorial. SOAK_WHOLE whole games (default 5:
# hero = i mod 5, seed = SOAK_WHOLE_SEED, default 2, + i / 5; 0: none), started first as they last longest;
# one that stops short of the end scene without a game over (a frame cap, a stage that cannot be passed) fails
# the soak. SOAK_BUILD names the build folder (default build/dev, built with the dev preset when its binary is
# missing); SOAK_KEEP=1 keeps every log. SOAK_FRESH more (default 2, seed = SOAK_SEED + RUNS + i) play a fresh
# install as a new player, the tutorial from the first launch and then a normal run, within SOAK_FRESH_CAP frames
# (default 2400); they count apart from the heroes' figures, and one that does not reach the normal run fails the soak.
set -uo pipefail
cd "$(dirname "$0")/.."

runs=${1:?usage: soak.sh RUNS JOBS [FRAME_CAP]}
jobs=${2:?usage: soak.sh RUNS JOBS [FRAME_CAP]}
cap=${3:-15000}
build=${SOAK_BUILD:-build/dev}
base_seed=${SOAK_SEED:-1000}
whole=${SOAK_WHOLE:-5}
whole_seed=${SOAK_WHOLE_SEED:-2}
fresh=${SOAK_FRESH:-2}
fresh_cap=${SOAK_FRESH_CAP:-2400}
whole_cap=150000  # far beyond a whole game (under 100000 frames): only a stuck game meets it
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

# What capped run N plays: five in a row (one per hero) play on their own, the next five without fighting, the
# next five restart part-way, the next five on their own again, and so on, so that every hero meets the same mix.
kind() {
    local kinds=(plain passive restart plain)
    echo "${kinds[$(($1 / 5 % 4))]}"
}

# One process: its summary lines go to $work/N.out, its log and sanitizer output to $work/N.err,
# its exit code to $work/N.code. N is the capped run's number, wN for a whole game, fN for a fresh install.
play_one() {
    if [[ $1 == w* ]]; then play_whole "${1#w}"; elif [[ $1 == f* ]]; then play_fresh "${1#f}"; else play_capped "$1"; fi
}
# No hero and no tutorial step given: the stored progress starts empty, as on a new phone.
play_fresh() {
    local i=$1 data="$work/data-f$1"
    mkdir -p "$data"
    timeout 900 "$binary" --headless --seed $((base_seed + runs + i)) --frames "$fresh_cap" --data-dir "$data" \
        --log-level warning --autoplay --runs 2 >"$work/f$i.out" 2>"$work/f$i.err"
    echo $? >"$work/f$i.code"
    rm -rf "$data"
}
play_whole() {
    local i=$1 data="$work/data-w$1"
    mkdir -p "$data"
    timeout 1800 "$binary" --headless --seed $((whole_seed + i / 5)) --hero $((i % 5)) --frames "$whole_cap" \
        --data-dir "$data" --log-level warning --tutorial-step Completed --autoplay --runs 1 >"$work/w$i.out" 2>"$work/w$i.err"
    echo $? >"$work/w$i.code"
    rm -rf "$data"
}
play_capped() {
    local i=$1 hero=$(($1 % 5)) seed=$((base_seed + $1)) data="$work/data-$1" kind=$(kind "$1")
    local extra=(--runs 2 --tutorial-step Completed)
    # Some play without fighting, so that their hero dies and meets the death panels.
    [[ $kind == passive ]] && extra=(--runs 3 --tutorial-step Completed --autoplay-passive)
    mkdir -p "$data"
    if [[ $kind == restart ]]; then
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
export -f play_one play_whole play_capped play_fresh kind
export work binary cap base_seed whole_seed whole_cap runs fresh_cap

{ ((whole > 0)) && seq 0 $((whole - 1)) | sed 's/^/w/'; ((fresh > 0)) && seq 0 $((fresh - 1)) | sed 's/^/f/'
  seq 0 $((runs - 1)); } |
    xargs -P "$jobs" -I{} bash -c 'play_one {}'

crashes=0 reports=0 leaks=0 short=0
names=$(seq 0 $((runs - 1)); ((whole > 0)) && seq 0 $((whole - 1)) | sed 's/^/w/'
        ((fresh > 0)) && seq 0 $((fresh - 1)) | sed 's/^/f/')
for i in $names; do
    code=$(cat "$work/$i.code" 2>/dev/null || echo 255)
    err="$work/$i.err"
    if [[ $i == w* ]]; then what="whole game ${i#w} (hero $((${i#w} % 5)), seed $((whole_seed + ${i#w} / 5)))"
    elif [[ $i == f* ]]; then what="fresh install ${i#f} (seed $((base_seed + runs + ${i#f})))"
    else what="process $i (hero $((i % 5)), seed $((base_seed + i)))"; fi
    s=$(grep -cE "ERROR: AddressSanitizer|runtime error:|ERROR: UndefinedBehaviorSanitizer" "$err")
    l=$(grep -c "ERROR: LeakSanitizer" "$err")
    reports=$((reports + s)) leaks=$((leaks + l))
    if [[ $code != 0 ]]; then
        crashes=$((crashes + 1))
        echo "soak: $what exited with $code; log kept in $err"
    elif ((s + l > 0)); then
        echo "soak: $what has sanitizer output; log kept in $err"
    fi
done
cat "$work"/[0-9]*.out 2>/dev/null | grep '^autoplay: run' | sort -t' ' -k5,5 -k7,7n -k3,3n >"$work/summary.txt"
cat "$work/summary.txt"

# Fields of a summary line: 3 run, 5 hero, 7 seed, 9 frames, 11 distance, 13 score, 15 kills, 17 coins, 19 end,
# 21 rebirths, 23 deaths, 25 bosses beaten, 27 skill uses, 29 stage reached (5: the end scene).
# The medians are over the first runs of the processes that play on their own: a hero's play, like for like.
median() { sort -n | awk '{v[NR] = $1} END {if (NR == 0) print 0; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
for ((i = 0; i < runs; i++)); do
    [[ $(kind $i) == plain ]] && grep -m1 '^autoplay: run 1 ' "$work/$i.out"
done >"$work/plain.txt"
for hero in Raven Edger Thor Kenshin Worgen; do
    n=$(awk -v h=$hero '$5 == h' "$work/summary.txt" | wc -l)
    ((n == 0)) && continue
    p=$(awk -v h=$hero '$5 == h' "$work/plain.txt" | wc -l)
    d=$(awk -v h=$hero '$5 == h {print $11}' "$work/plain.txt" | median)
    sc=$(awk -v h=$hero '$5 == h {print $13}' "$work/plain.txt" | median)
    ends=$(awk -v h=$hero '$5 == h {print $19}' "$work/summary.txt" | sort | uniq -c | awk '{printf "%s%s %s", sep, $1, $2; sep=", "}')
    k=$(awk -v h=$hero '$5 == h {print $15}' "$work/plain.txt" | median)
    sk=$(awk -v h=$hero '$5 == h {print $27}' "$work/plain.txt" | median)
    reborn=$(awk -v h=$hero '$5 == h {r += $21} END {print r + 0}' "$work/summary.txt")
    overs=$(awk -v h=$hero '$5 == h && $19 == "gameover"' "$work/summary.txt" | wc -l)
    echo "soak: $hero: $n runs ($ends); over $p on its own: median distance $d, score $sc, kills $k, skill uses $sk;" \
        "$reborn rebirths, $overs game overs"
done
# Whole games: each must reach the end scene or meet its game over; anything else is a stuck game.
for ((i = 0; i < whole; i++)); do
    line=$(grep '^autoplay: run' "$work/w$i.out" 2>/dev/null | head -1)
    if [[ -z $line ]]; then
        short=$((short + 1))
        echo "soak: whole game $i (hero $((i % 5))) printed no run; log kept in $work/w$i.err"
        continue
    fi
    echo "$line" | awk '{printf "soak: whole game: %s seed %s: end %s, stage %s, bosses %s, deaths %s, %s frames", $5, $7, $19, $29, $25, $23, $9;
        printf " (%.0f s of play), distance %s, score %s, kills %s, skill uses %s\n", $9 / 60, $11, $13, $15, $27}'
    end=$(echo "$line" | awk '{print $19}')
    if [[ $end != game-end && $end != gameover ]]; then
        short=$((short + 1))
        echo "soak: whole game $i stopped short ($end); log kept in $work/w$i.err"
    fi
done
# A fresh install's first run is the tutorial's, ended in the menu; its second is a normal run.
through=0
for ((i = 0; i < fresh; i++)); do
    if grep -q '^autoplay: run 1 .* end menu ' "$work/f$i.out" && grep -q '^autoplay: run 2 ' "$work/f$i.out"; then
        through=$((through + 1))
    else
        echo "soak: fresh install $i (seed $((base_seed + runs + i))) did not get through the tutorial into a normal run"
    fi
done
((fresh > 0)) && echo "soak: $fresh fresh installs, $through through the tutorial into a normal run"
total_runs=$(wc -l <"$work/summary.txt")
frames=$(awk '{f += $9} END {print f + 0}' "$work/summary.txt")
whole_frames=$(cat "$work"/w*.out 2>/dev/null | awk '/^autoplay: run/ {f += $9} END {print f + 0}')
echo "soak: $total_runs runs, $frames frames, $whole whole games ($whole_frames frames, $short stopped short)," \
    "$crashes crashes, $reports sanitizer reports, $leaks leaks"

failures=$((crashes + reports + leaks + short + fresh - through))
if ((failures == 0)) && [[ -z ${SOAK_KEEP:-} ]]; then rm -rf "$work"; else echo "soak: logs in $work"; fi
((failures == 0))
