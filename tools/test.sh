#!/usr/bin/env bash
# Builds everything under the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset dev
cmake --build --preset dev
ctest --preset dev
# A short soak: bot runs of every hero under the sanitizers (tools/soak.sh for the long one).
bash tools/soak.sh 15 2 4000
# Every parser of outside data under libFuzzer for 3 s each (tools/fuzz.sh SECONDS JOBS for a longer hunt).
bash tools/fuzz.sh 3 2
