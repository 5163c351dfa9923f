#!/usr/bin/env bash
# Records the sound of a scripted run through SDL's disk audio driver (offscreen video, paced at 60 frames a
# second) and prints its level for every second (needs sox).
#
#   bash tools/audio_levels.sh [SCRIPT] [BUILD]
#
# SCRIPT defaults to five seconds of play, three seconds paused (Back) and five more; BUILD to build/release.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${2:-build/release}
work=$(mktemp -d "${TMPDIR:-/tmp}/fivefold-audio-XXXXXX")
script=${1:-$work/pause.json}
[[ $# -ge 1 ]] || echo '{"steps": [{"run": 300}, {"key": "Escape"}, {"run": 180}, {"key": "Escape"}, {"run": 300}]}' >"$script"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/run.raw \
    "$build/app/fivefold" --seed 1 --script "$script" --dump "$work/dump.json" --data-dir "$work/data" \
    --log-level warning 2>/dev/null
# The device is 16-bit mono at the mixer's rate (content/audio/mixer.json).
rate=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["sampleRate"])' content/audio/mixer.json)
seconds=$(($(stat -c %s "$work/run.raw") / (rate * 2)))
for ((i = 0; i < seconds; ++i)); do
    sox -t raw -r "$rate" -e signed -b 16 -c 1 "$work/run.raw" -n trim "$i" 1 stats 2>&1 |
        awk -v s="$i" '/RMS lev dB/ {rms = $4} /Pk lev dB/ {pk = $4} END {printf "%3d s  RMS %7s dB  peak %7s dB\n", s, rms, pk}'
done
rm -rf "$work"
