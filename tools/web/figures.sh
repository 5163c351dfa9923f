#!/usr/bin/env bash
# The browser build's figures: module sizes (raw and gzip), first frame after navigation, frames per second
# and work per frame while the bot plays stage 1 at 1280x720 in headless Chromium. Beside them, the
# native build's size; its frame figures come from tools/perf.sh.
#   bash tools/web/figures.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
bash tools/web.sh --build > /dev/null
[ -d tools/web/node_modules/playwright-core ] || (cd tools/web && npm ci --no-audit --no-fund)
size() { printf '%-34s %9d bytes raw, %9d gzip -9\n' "$1" "$(stat -c %s "$1")" "$(gzip -9c "$1" | wc -c)"; }
for f in build/web/app/fivefold.wasm build/web/app/fivefold.js build/web/app/fivefold.data; do size "$f"; done
[ -x build/release/app/fivefold ] && size build/release/app/fivefold
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 tools/web/serve.py build/web/app "$port" > build/web/serve.log 2>&1 &
server=$!
trap 'kill $server' EXIT
for _ in $(seq 50); do python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break; sleep 0.1; done
mkdir -p build/web/test
node tools/web/figures.js "http://127.0.0.1:$port/" build/web/test/web-1280x720-autoplay.png
