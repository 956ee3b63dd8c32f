#!/usr/bin/env bash
# Installs the release build, starts it in a real window, clicks through to the main screen and closes it. On the
# way it checks that each reason not to start is said on stderr and, with a display, in a message window that
# wraps its long lines, fits on the screen and closes with its OK button.
set -Eeuo pipefail
trap 'echo "Window check failed: the command on line $LINENO failed" >&2' ERR

work=$(mktemp -d)
game= refusing=
trap 'for started in $game $refusing; do kill "$started" 2>/dev/null; done; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

fail() {
  echo "Window check failed: $1" >&2
  exit 1
}

# The message window in which the game says why it stops, once one is up.
message_window() {
  local id
  for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Twinpath".*/\1/p'); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _DIALOG && echo "$id" && return 0
  done
  return 1
}

# press_ok WINDOW: clicks the OK button of the message window, which sits in its bottom right corner, as a
# player would; the window and its button must be on the screen.
press_ok() {
  local info x y width height screen ok_x ok_y
  # The window may have closed since it was found.
  info=$(xwininfo -id "$1" 2>/dev/null) || return 0
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  width=$(sed -n 's/^ *Width: *//p' <<<"$info")
  height=$(sed -n 's/^ *Height: *//p' <<<"$info")
  screen=$(xwininfo -root | sed -n 's/^ *Height: *//p')
  ok_x=$((x + width - 24 - 56)) ok_y=$((y + height - 24 - 20))
  [ "$y" -ge 0 ] && [ $((y + height)) -le "$screen" ] ||
    fail "the message window, $width x $height at $x, $y, runs off a screen $screen high: $sentence"
  [ "$ok_x" -ge 0 ] && [ "$ok_y" -lt "$screen" ] || fail "the OK button, at $ok_x, $ok_y, is off the screen: $sentence"
  xdotool mousemove --sync "$ok_x" "$ok_y" click 1
}

# refuses [--no-window] SENTENCE COMMAND...
# The game must stop with a failure and SENTENCE on stderr, and show a message window too unless told otherwise.
# The check closes that window, as a player would.
refuses() {
  local expect=yes sentence message width shown=no
  [ "$1" = --no-window ] && expect=no && shift
  sentence=$1
  shift
  "$@" >"$work/said" 2>&1 &
  refusing=$!
  for _ in $(seq 150); do
    kill -0 "$refusing" 2>/dev/null || break
    # Until the window is on the screen a click would miss it, and a busy machine may draw it late: so OK is
    # pressed once it shows, and again while it stays.
    if [ $expect = yes ] && message=$(message_window) &&
      xwininfo -id "$message" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      if [ $shown = no ]; then
        width=$(xwininfo -id "$message" | sed -n 's/^ *Width: *//p')
        [ "$width" -le 640 ] || fail "the message window is $width pixels wide: its lines did not wrap: $sentence"
      fi
      shown=yes
      press_ok "$message"
    fi
    sleep 0.2
  done
  kill -0 "$refusing" 2>/dev/null && fail "it neither started nor stopped on: $sentence"
  wait "$refusing" && fail "it started in spite of: $sentence"
  refusing=
  grep -q "$sentence" "$work/said" || fail "expected \"$sentence\", but it said: $(cat "$work/said")"
  [ $expect = $shown ] || fail "no message window showed: $sentence"
}

picture() { xwd -silent -id "$window" | md5sum; }

# click X Y, in points of the 450 x 800 window; the picture must change
click() {
  local before
  before=$(picture)
  xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 click 1
  for _ in $(seq 50); do
    [ "$(picture)" = "$before" ] || return 0
    sleep 0.2
  done
  fail "a click at $1, $2 changed nothing"
}

# Installed for one player, as with --prefix ~/.local, the game's data sits beside the save's folder, not in it.
cmake --install build/release --prefix "$work/prefix" >/dev/null
export XDG_DATA_HOME=$work/prefix/share
twinpath=$work/prefix/bin/twinpath
save=$XDG_DATA_HOME/twinpath
[ -f "$work/prefix/share/games/twinpath/assets/pictures.json" ] || fail "the assets are not in share/games/twinpath"
[ ! -e "$save" ] || fail "the install wrote into the save's folder: $(ls "$save")"

echo '{' >"$work/broken.json"
refuses --no-window "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$twinpath" --data-dir "$work/data"
refuses "settings file" "$twinpath" --data-dir "$work/data" --settings "$work/broken.json"
refuses "cannot be written" "$twinpath" --data-dir "$work/broken.json/$(printf 'a-long-folder-name/%.0s' {1..12})data"
# A path of some 2,900 characters is shortened in the window, but stderr has all of it.
long=$work/broken.json/$(printf 'a-long-folder-name/%.0s' {1..150})data
refuses "cannot be written" "$twinpath" --data-dir "$long"
grep -qF -- "$long" "$work/said" || fail "stderr did not get the whole of a long path: $(cat "$work/said")"

"$twinpath" --size 450x800 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Twinpath$')
sleep 3
refuses "already" "$twinpath"

click 77 662   # agree to the terms
click 225 562  # play
for _ in $(seq 100); do
  grep -qsr Start_Begin_Game "$save" && break
  sleep 0.2
done
grep -qsr Start_Begin_Game "$save" || fail "the main screen did not come up"

kill -TERM "$game"
wait "$game" || fail "it did not close cleanly"
game=

# A player who deletes the save keeps the game.
rm -r "$save"
"$twinpath" --size 450x800 &
game=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Twinpath$' >/dev/null && kill -0 "$game" ||
  fail "it did not start again once the save was deleted"
kill -TERM "$game"
wait "$game" || fail "it did not close cleanly the second time"
game=
echo "Window check passed."
