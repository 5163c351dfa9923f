#!/usr/bin/env bash
# Builds the browser build (WebAssembly) and serves it, for a phone on the same network:
#   bash tools/web.sh [PORT]       build, then serve build/web/app on every address at PORT (default 8080)
#   bash tools/web.sh --build      build only
# The first run installs Debian's emscripten and builds the libraries from source (tools/web/build-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
packages=(emscripten dpkg-dev tcl ninja-build cmake fonts-dejavu-core python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
bash tools/web/build-deps.sh
[ -f build/web/build.ninja ] || cmake --preset web > build/web-configure.log
ninja -C build/web -j"${JOBS:-3}" fivefold
echo "web: built build/web/app/fivefold.html ($(du -h build/web/app/fivefold.wasm | cut -f1) of WebAssembly)"
[ "${1:-}" = "--build" ] && exit 0
port="${1:-8080}"
echo "web: on this machine open http://localhost:$port/ ; on a phone on the same network, http://<this machine's address>:$port/"
exec python3 tools/web/serve.py build/web/app "$port" 0.0.0.0
