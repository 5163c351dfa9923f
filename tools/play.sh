#!/usr/bin/env bash
# Builds the optimised game and plays it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release
cmake --build --preset release --target fivefold
exec ./build/release/app/fivefold "$@"
