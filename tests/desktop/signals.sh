#!/usr/bin/env bash
# Launches the game in a real window again and again and sends it SIGTERM or SIGINT at a random moment, from
# its first frame to a screen that has long been still. Each time it must close as a player's "quit" does: soon,
# cleanly, and with its save written and closed. Runs itself under a virtual X server of its own.
# usage: signals.sh TWINPATH [RUNS]
set -Eeuo pipefail
trap 'echo "Signal check failed: the command on line $LINENO failed" >&2' ERR

if [ -z "${SIGNALS_UNDER_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: install the xvfb package" >&2; exit 1; }
  SIGNALS_UNDER_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp' "$0" "$@"
fi

twinpath=$1
runs=${2:-16}
# Not a measure of speed: the game closes within a second of a signal once it runs, but this machine may be busy
# building, and in a build with sanitizers the start, which a signal does not cut short, may take many seconds.
patience_tenths=600
work=$(mktemp -d)
game=
trap 'if [ -n "$game" ]; then kill -KILL "$game" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share
# In a build with sanitizers, what the system's GL and X libraries keep until the end is theirs, not the game's.
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

fail() {
  echo "Signal check failed on run $run ($signal after ${delay}s): $1" >&2
  cat "$work/said" >&2 || true
  exit 1
}

for run in $(seq "$runs"); do
  signal=$([ $((run % 2)) = 0 ] && echo TERM || echo INT)
  # Mostly within the first seconds, where the game starts, shows its first frames and goes still; now and
  # then on a screen that has been still for a while.
  delay=$(printf '%d.%02d' $((RANDOM % (run % 4 == 0 ? 12 : 4))) $((RANDOM % 100)))
  data=$work/data$run
  "$twinpath" --size 270x480 --data-dir "$data" >"$work/said" 2>&1 &
  game=$!
  timeout 60 xdotool search --sync --onlyvisible --pid "$game" >/dev/null || fail "no window showed"
  sleep "$delay"
  kill -"$signal" "$game"
  for _ in $(seq $patience_tenths); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game" 2>/dev/null && fail "it was still running $((patience_tenths / 10)) seconds later"
  status=0
  wait "$game" || status=$?
  game=
  [ $status = 0 ] || fail "it ended with status $status"
  [ -s "$data/save.db" ] || fail "there is no save"
  [ ! -e "$data/save.db-wal" ] || fail "the save was left open"
done
echo "Signal check passed: $runs runs."
