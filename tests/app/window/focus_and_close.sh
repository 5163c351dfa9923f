#!/usr/bin/env bash
# Plays the game in a real window under Xvfb: takes the focus away mid-run, then closes the window as its
# frame's close button does, and checks what the player would find: the run paused with its music, and the
# run's coins saved in the store on disk (read back by a second launch).
#   bash tests/app/window/focus_and_close.sh path/to/fivefold
# Exit 77 (skipped) when Xvfb or python3 is missing.
set -u
game=${1:?usage: focus_and_close.sh GAME}
here=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run python3; do
  if ! command -v "$tool" > /dev/null; then
    echo "SKIP: $tool is missing (bash tools/install-deps.sh installs xvfb, xauth and python3)"
    exit 77
  fi
done
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s "-screen 0 800x600x24" bash "$here/focus_and_close_in_x.sh" "$game" "$data"
