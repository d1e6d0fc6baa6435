#!/usr/bin/env bash
# The real window under a virtual display: it opens, takes a real click on the consent button, quits on SIGTERM,
# and the answer is in the save when the game comes back. Skipped where there is no Xvfb or xdotool.
set -euo pipefail
game=$1 drive=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool: skipped"; exit 0; }

display=
for n in $(seq 90 140); do
  [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { display=:$n; break; }
done
[ -n "$display" ] || { echo "no free display"; exit 1; }
data=$(mktemp -d)
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game_pid $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
game_pid=
for _ in $(seq 50); do xdotool getmouselocation --display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" --data "$data" &
game_pid=$!
window=$(DISPLAY=$display timeout 20 xdotool search --sync --name '^Glimmerhoard$' | head -n 1)
sleep 1.5  # the first frames
eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$window")"
# The accept button stands 210 interface units below the middle; a 9:16 window shows 960 units of height.
x=$((X + WIDTH / 2))
y=$((Y + HEIGHT / 2 + HEIGHT * 210 / 960))
DISPLAY=$display xdotool mousemove "$x" "$y" click 1
sleep 1
kill -TERM "$game_pid"
wait "$game_pid"
game_pid=

answer=$(echo '["get","GHDAT_175"]' | "$drive" --data "$data" 2>/dev/null)
echo "$answer"
[ "$answer" = '{"ok":true,"value":1}' ]
