#!/usr/bin/env bash
# Installs a build into a scratch prefix and plays the installed game headless from an unrelated folder, with
# its progress in a scratch XDG data folder: the installed layout must find its own content.
#   tools/check-install.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: check-install.sh BUILD_DIR}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/fivefold-install-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
for f in bin/fivefold share/fivefold/content/heroes/heroes.json share/applications/fivefold.desktop \
         share/icons/hicolor/scalable/apps/fivefold.svg; do
    [[ -e $scratch/prefix/$f ]] || { echo "check-install: $f was not installed" >&2; exit 1; }
done
mkdir -p "$scratch/elsewhere"
cd "$scratch/elsewhere"
XDG_DATA_HOME="$scratch/xdg" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$scratch/prefix/bin/fivefold" --headless --frames 60 --log-level warning 2>"$scratch/log.txt" ||
    { cat "$scratch/log.txt" >&2; echo "check-install: the installed game failed" >&2; exit 1; }
if grep -q "cannot be read" "$scratch/log.txt"; then
    cat "$scratch/log.txt" >&2
    echo "check-install: the installed game did not find its content" >&2
    exit 1
fi
[[ -f $scratch/xdg/fivefold/prefs.db ]] || { echo "check-install: no progress in the XDG data folder" >&2; exit 1; }
echo "check-install: the installed game plays from $scratch/prefix"
