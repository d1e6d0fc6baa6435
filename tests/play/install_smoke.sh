#!/usr/bin/env bash
# `cmake --install` into a fresh prefix gives a game that starts from any folder: --version and --help answer, the
# desktop entry and icon are in place, and the installed game, started from another folder, takes a real click and
# keeps it (the window scenario, run on the installed program). Skipped where the assets are not baked.
set -euo pipefail
build=$1 drive=$2 here=$(cd "$(dirname "$0")" && pwd)
[ -d "$build/assets/atlases" ] || { echo "assets not baked in $build: skipped"; exit 0; }
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

cd /
game=$prefix/bin/glimmerhoard
"$game" --version | grep -q '^Glimmerhoard [0-9]'
"$game" --help | grep -q -- '--data'
status=0
"$game" --no-such-option 2>/dev/null || status=$?
[ "$status" -eq 2 ] || { echo "a wrong option ended with $status, not 2"; exit 1; }
[ -f "$prefix/share/applications/glimmerhoard.desktop" ]
grep -q '^Exec=glimmerhoard$' "$prefix/share/applications/glimmerhoard.desktop"
[ -f "$prefix/share/icons/hicolor/scalable/apps/glimmerhoard.svg" ]
[ -f "$prefix/share/glimmerhoard/assets/atlases/ui.json" ]
[ ! -e "$prefix/share/glimmerhoard/assets/.bake-manifest.json" ] || { echo "the bake's manifest was installed"; exit 1; }
"$here/window_smoke.sh" "$game" "$drive"
