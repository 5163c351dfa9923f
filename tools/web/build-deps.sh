#!/usr/bin/env bash
# Builds the browser build's libraries from Debian's bookworm source packages with Debian's emscripten,
# into build/web-deps/prefix. Offline apart from apt: emscripten's own ports download from elsewhere and are
# never used. A library already built is skipped, so running it again costs nothing.
#   bash tools/web/build-deps.sh          (JOBS=3 by default)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$root/build/web-deps"
prefix="$work/prefix"
jobs="${JOBS:-3}"
export NODE_PATH=/usr/share/nodejs
mkdir -p "$work/apt" "$work/src" "$work/build" "$prefix/.built"

need() { command -v "$1" >/dev/null || { echo "build-deps: $1 is missing (apt-get install $2)" >&2; exit 1; }; }
need emcc emscripten
need dpkg-source dpkg-dev
need ninja ninja-build
need tclsh tcl

# apt with its own configuration under build/, so the system's sources and lists stay as they are.
apt_opts=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o "Dir::State=$work/apt/state" -o "Dir::Cache=$work/apt/cache" -o Dir::State::status=/var/lib/dpkg/status
          -o APT::Sandbox::User=root)
apt_ready=0
apt_prepare() {
  [ "$apt_ready" = 1 ] && return
  mkdir -p "$work/apt/state/lists/partial" "$work/apt/cache/archives/partial"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    > "$work/apt/sources.list"
  apt-get "${apt_opts[@]}" -qq update
  apt_ready=1
}

# Unpacks the bookworm source of a package (Debian's patches applied) once; prints its folder.
fetch() {
  local pkg="$1" dir
  dir="$(find "$work/src" -maxdepth 1 -type d -name "$pkg-*" | head -n1)"
  if [ -z "$dir" ]; then
    apt_prepare
    (cd "$work/src" && apt-get "${apt_opts[@]}" -qq source --download-only "$pkg/bookworm" >/dev/null 2>&1 &&
       dpkg-source --no-check -x "$(ls -t "$pkg"_*.dsc | head -n1)" >/dev/null)
    dir="$(find "$work/src" -maxdepth 1 -type d -name "$pkg-*" | head -n1)"
  fi
  echo "$dir"
}

built() { [ -e "$prefix/.built/$1" ]; }
mark() { touch "$prefix/.built/$1"; echo "build-deps: $1 built"; }

cmake_lib() {
  local name="$1" pkg="$2"; shift 2
  built "$name" && return
  local src; src="$(fetch "$pkg")"
  echo "build-deps: building $name from $(basename "$src")"
  emcmake cmake -S "$src" -B "$work/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" > "$work/build/$name.log" 2>&1
  ninja -C "$work/build/$name" -j"$jobs" install >> "$work/build/$name.log" 2>&1 ||
    { tail -30 "$work/build/$name.log" >&2; exit 1; }
  mark "$name"
}

cmake_lib sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_lib freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib sdl2_ttf libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
# Only PNG writing (screenshots) is used: the built-in encoder, no image codecs.
cmake_lib sdl2_image libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_PNG=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF
# Clips reach the mixer as WAV in memory: no other decoder.
cmake_lib sdl2_mixer libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
cmake_lib box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
cmake_lib fmt fmtlib -DFMT_DOC=OFF -DFMT_TEST=OFF
cmake_lib spdlog spdlog -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_EXAMPLE=OFF -DSPDLOG_BUILD_TESTS=OFF
cmake_lib nlohmann_json nlohmann-json3 -DJSON_BuildTests=OFF -DJSON_Install=ON

# SQLite's tree makes its one-file amalgamation with host tools, which is then compiled for the browser.
if ! built sqlite; then
  src="$(fetch sqlite3)"
  echo "build-deps: building sqlite from $(basename "$src")"
  b="$work/build/sqlite"
  mkdir -p "$b"
  (cd "$b" && "$src/configure" --disable-tcl > "$b.log" 2>&1 && make sqlite3.c >> "$b.log" 2>&1) ||
    { tail -30 "$b.log" >&2; exit 1; }
  emcc -O2 -c "$b/sqlite3.c" -o "$b/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_MEMSTATUS=0
  mkdir -p "$prefix/lib" "$prefix/include"
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$src/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null || cp "$b/sqlite3.h" "$prefix/include/"
  mark sqlite
fi
echo "build-deps: every library is in $prefix"
