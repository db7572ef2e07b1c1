#!/usr/bin/env bash
# Starts the real game in a window under Xvfb, and checks how it refuses to start when it cannot run.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [[ ! ${UNDER_XVFB:-} ]]; then
  # Xvfb lacks the fonts that a desktop has for a message window; the game's own font stands in.
  fonts=$(mktemp -d)
  ln -s /usr/share/fonts/truetype/play/Play-Regular.ttf "$fonts/play.ttf"
  printf '%s\n' 2 "play.ttf -misc-play-medium-r-normal--0-0-0-0-p-0-iso10646-1" \
    "play.ttf -misc-play-medium-r-normal--0-0-0-0-p-0-iso8859-1" >"$fonts/fonts.dir"
  status=0
  UNDER_XVFB=1 xvfb-run --auto-servernum --server-args="-screen 0 1600x900x24 -fp $fonts,built-ins" "$0" || status=$?
  rm -rf "$fonts"
  exit $status
fi

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data ALSOFT_DRIVERS=null
fail() { echo "FAILED: $1" >&2 && exit 1; }

# refuses MESSAGE COMMAND...
refuses() {
  local output
  output=$(timeout 60 "${@:2}" 2>&1) && fail "it started although: $1"
  [[ $(tail -n 1 <<<"$output") == "Pellumar cannot run: "*"$1"* ]] || fail "expected \"$1\", got: $output"
}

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
# It keeps its folder to itself while it plays.
refuses "$XDG_DATA_HOME/pellumar is in use by another game that is running" \
  build/pellumar-playtest --data "$XDG_DATA_HOME/pellumar" <<<"wait 1"
kill -TERM $game
wait $game || fail "the game did not quit cleanly"

refuses "OpenGL ES 3 is not available" env MESA_GLES_VERSION_OVERRIDE=2.0 build/pellumar

# hold FOLDER [AS...]: a game that plays on the folder until the commands on descriptor 3 end.
hold() {
  rm -f "$scratch/commands" "$scratch/answers"
  mkfifo "$scratch/commands"
  "${@:2}" build/pellumar-playtest --data "$1" <"$scratch/commands" >"$scratch/answers" 2>/dev/null &
  holder=$!
  exec 3>"$scratch/commands"
  echo "wait 1" >&3
  for _ in $(seq 600); do
    [[ -s $scratch/answers ]] || sleep 0.1
  done
  [[ $(cat "$scratch/answers") == '{"ok":true}' ]] || fail "the first game did not play on $1"
}

# holds_off_a_second FOLDER [AS...]: while one game plays on the folder, a second is refused; then the first is killed.
holds_off_a_second() {
  hold "$@"
  refuses "$1 is in use by another game that is running" \
    "${@:2}" build/pellumar-playtest --data "$1" <<<"wait 1"
  kill -KILL $holder
  wait $holder 2>/dev/null || true
  exec 3>&-
}

# A message window of a game that refuses to start, once it shows. It names itself in a way that xdotool cannot
# read.
message_window() {
  for _ in $(seq 600); do
    message=$(xwininfo -root -tree | awk '$2 == "\"Pellumar\":" { print $1 }')
    [[ $message ]] && break || sleep 0.1
  done
  [[ $message ]] || fail "a game that cannot play showed no message"
  [[ $(xwininfo -id "$message") != *"Width: 1280"* ]] || fail "a game that cannot play opened its own window"
}

# desktop_refuses WHY DATA_HOME [AS...]: the desktop game shows a message window, and once it is answered ends with
# the reason, as a game that could not play.
desktop_refuses() {
  "${@:3}" env XDG_DATA_HOME="$2" build/pellumar 2>"$scratch/refused.log" &
  local game=$!
  message_window
  xdotool windowfocus --sync "$message" key Return
  wait $game && fail "a game that cannot play quit as if it had played"
  [[ $(tail -n 1 "$scratch/refused.log") == *"$1" ]] ||
    fail "a game that cannot play said: $(cat "$scratch/refused.log")"
}

# One game at a time plays on a data folder. A second one says so and stores nothing, and a killed one leaves the
# folder free for the next start at once.
folder=$XDG_DATA_HOME/pellumar
hold "$folder"
listing() { find "$folder" -printf '%P %s %T@\n' | sort; }
before=$(listing)
refuses "$folder is in use by another game that is running" build/pellumar-playtest --data "$folder" <<<"wait 1"
desktop_refuses "$folder is in use by another game that is running" "$XDG_DATA_HOME"
[[ $(listing) == "$before" ]] || fail "a second game changed the folder"

kill -KILL $holder
killed=$(date +%s%N)
wait $holder 2>/dev/null || true
answer=$(timeout 60 build/pellumar-playtest --data "$folder" <<<"wait 0" 2>/dev/null) || fail "no start after a kill"
[[ $answer == '{"ok":true}' ]] || fail "a start after a kill answered: $answer"
echo "The start after a kill played at once: it answered $((($(date +%s%N) - killed) / 1000000)) ms after the kill."
exec 3>&-

# The lock holds whatever the owner or mode of its file, as one left by a start as another user. Root passes
# every check of a mode, so run as root the games play as nobody, and root's files are another user's.
player=()
if ((EUID == 0)); then
  player=(setpriv --reuid=nobody --regid=nogroup --clear-groups env XAUTHORITY="$scratch/xauthority")
  cp "$XAUTHORITY" "$scratch/xauthority"
  chmod 644 "$scratch/xauthority"
fi
chmod 755 "$scratch"
theirs=$scratch/theirs/pellumar
mkdir -p -m 755 "$theirs"
((EUID)) || chown nobody "$theirs"
touch "$theirs/.lock"
chmod 444 "$theirs/.lock"
# One that the player may read but not write still keeps a second game off.
holds_off_a_second "$theirs" "${player[@]}"
# One that cannot be opened keeps every game off, and is named.
chmod 000 "$theirs/.lock"
refuses "$theirs/.lock cannot be opened: Permission denied" \
  "${player[@]}" build/pellumar-playtest --data "$theirs" <<<"wait 1"
desktop_refuses "$theirs/.lock cannot be opened: Permission denied" "$scratch/theirs" "${player[@]}"
# A folder that can only be read holds no lock file: it plays, and its own lock keeps a second game off.
rm "$theirs/.lock"
chmod 555 "$theirs"
holds_off_a_second "$theirs" "${player[@]}"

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
