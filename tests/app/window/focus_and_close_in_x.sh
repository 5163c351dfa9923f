#!/usr/bin/env bash
# The part of focus_and_close.sh that runs inside the X server (DISPLAY is set).
set -u
game=$1
data=$2
here=$(cd "$(dirname "$0")" && pwd)
poke() { python3 "$here/x11_window.py" "$@"; }
fail() { echo "FAIL: $*"; [ -f "$data/game.log" ] && tail -20 "$data/game.log"; exit 1; }

# Leaks are the soak's to find: a windowed start-up under the sanitizers leaves the X and GL drivers'
# allocations behind, some in libraries already unloaded, which no suppression can name.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
SDL_AUDIODRIVER=dummy "$game" --scene 3 --autoplay --seed 1 --tutorial-step Completed --size 640x360 \
  --data-dir "$data" --dump "$data/closed.json" > "$data/game.log" 2>&1 &
pid=$!
window=$(poke find Fivefold 30) || { kill "$pid" 2> /dev/null; fail "the game's window never appeared"; }
poke focus "$window"
sleep 14   # the bot plays: the hero runs and picks up coins (slow machines start late)
poke unfocus
sleep 4    # the pause panel comes up
poke close "$window"
for _ in $(seq 1 300); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2> /dev/null; then kill "$pid"; fail "closing the window did not end the game"; fi
wait "$pid" || fail "the game exited with an error after the close"

# A second launch reads what the first one stored.
"$game" --headless --frames 2 --data-dir "$data" --dump "$data/reopened.json" > /dev/null 2>&1 ||
  fail "the second launch failed"
python3 - "$data/closed.json" "$data/reopened.json" << 'PY' || fail "the checks above"
import json, sys
closed = json.load(open(sys.argv[1]))
reopened = json.load(open(sys.argv[2]))
problems = []
if "PanelPause" not in closed.get("panels", []):
    problems.append(f"losing the focus did not open the pause panel (panels {closed.get('panels')})")
if closed.get("timeScale") != 0:
    problems.append(f"the run went on while paused (time scale {closed.get('timeScale')})")
music = closed.get("music", {})
if not music.get("paused"):
    problems.append(f"the music did not pause with the run ({music})")
collected = closed.get("run", {}).get("coinCount", 0)
if collected <= 0:
    problems.append("the bot picked up no coin, so the save shows nothing")
banked = reopened.get("balances", {}).get("coins")
if banked != 2 * collected:
    problems.append(f"the store on disk holds {banked} coins after the close, not the run's {2 * collected}")
for p in problems:
    print("FAIL:", p)
if not problems:
    print(f"window: paused with the music on focus loss; closed and saved {banked} coins "
          f"({collected} picked up)")
sys.exit(1 if problems else 0)
PY
