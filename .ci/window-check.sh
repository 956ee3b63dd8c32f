#!/usr/bin/env bash
# Installs the release build, starts it in a real window, clicks through to the main screen and closes it.
set -euo pipefail

work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

fail() {
  echo "Window check failed: $1" >&2
  exit 1
}

# refuses SENTENCE COMMAND...
refuses() {
  local sentence=$1 said
  shift
  said=$(timeout 30 "$@" 2>&1) && fail "it started in spite of: $sentence"
  grep -q "$sentence" <<<"$said" || fail "expected \"$sentence\", but it said: $said"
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

cmake --install build/release --prefix "$work/prefix" >/dev/null
twinpath=$work/prefix/bin/twinpath

echo '{' >"$work/broken.json"
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$twinpath" --data-dir "$work/data"
refuses "settings file" "$twinpath" --data-dir "$work/data" --settings "$work/broken.json"
refuses "cannot be written" "$twinpath" --data-dir "$work/broken.json/data"

"$twinpath" --data-dir "$work/data" --size 450x800 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Twinpath$')
sleep 3
refuses "already" "$twinpath" --data-dir "$work/data"

click 77 662   # agree to the terms
click 225 562  # play
for _ in $(seq 100); do
  grep -qsr Start_Begin_Game "$work/data" && break
  sleep 0.2
done
grep -qsr Start_Begin_Game "$work/data" || fail "the main screen did not come up"

kill -TERM "$game"
wait "$game" || fail "it did not close cleanly"
game=
echo "Window check passed."
