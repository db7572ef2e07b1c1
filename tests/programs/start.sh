#!/usr/bin/env bash
# Starts the real game in a window under Xvfb, and checks how it refuses to start when it cannot run.
set -euo pipefail
cd "$(dirname "$0")/../.."
[[ ${UNDER_XVFB:-} ]] || UNDER_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1600x900x24' "$0"

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data ALSOFT_DRIVERS=null
fail() { echo "FAILED: $1" >&2 && exit 1; }

# It opens its window, survives a resize, reaches the menu (which saves a first run) and quits when asked.
build/pellumar &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pellumar$') || fail "no window opened"
xdotool getwindowgeometry "$window" | grep -q 1280x720 || fail "the window is not 1280x720"
xdotool windowsize "$window" 1000 700
for _ in $(seq 120); do
  [[ -f $XDG_DATA_HOME/pellumar/preferences.json ]] || sleep 0.5
done
[[ -f $XDG_DATA_HOME/pellumar/preferences.json ]] || fail "a first run stored no preferences"
kill -TERM $game
wait $game || fail "the game did not quit cleanly"

# refuses MESSAGE COMMAND...
refuses() {
  local output
  output=$(timeout 60 "${@:2}" 2>&1) && fail "it started although: $1"
  [[ $(tail -n 1 <<<"$output") == "Pellumar cannot run: "*"$1"* ]] || fail "expected \"$1\", got: $output"
}

refuses "OpenGL ES 3 is not available" env MESA_GLES_VERSION_OVERRIDE=2.0 build/pellumar

mkdir "$scratch/game"
cp -rL build/pellumar build/assets build/fonts "$scratch/game"
for asset in stages/city.glb fighters/models/14c.glb sound/music/fight_theme.ogg portraits/3b.png; do
  truncate --size=-500 "$scratch/game/assets/$asset"
  refuses "$asset" "$scratch/game/pellumar"
  rm "$scratch/game/assets/$asset"
  refuses "$asset is missing" "$scratch/game/pellumar"
  cp "assets/$asset" "$scratch/game/assets/$asset"
done
echo "The game starts, and refuses to start, as it should."
