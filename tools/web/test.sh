#!/usr/bin/env bash
# The browser test: builds the browser build, serves it on a free local port and drives Debian's Chromium
# (headless, a 412x915 touch phone) through it with tools/web/browser-test.js. Pictures go to build/web/test/.
#   bash tools/web/test.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
bash tools/web.sh --build
command -v chromium > /dev/null || { apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q chromium; }
[ -d tools/web/node_modules/playwright-core ] || (cd tools/web && npm ci --no-audit --no-fund)
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 tools/web/serve.py build/web/app "$port" > build/web/serve.log 2>&1 &
server=$!
trap 'kill $server' EXIT
for _ in $(seq 50); do python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break; sleep 0.1; done
mkdir -p build/web/test
node tools/web/browser-test.js "http://127.0.0.1:$port/" build/web/test
