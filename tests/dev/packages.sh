#!/usr/bin/env bash
# Runs ./dev on a copy of the checkout with stand-ins for Debian's package tools on a bare PATH: what is missing
# is installed with or without sudo, its output is kept in a log, and without sudo or root it is only named.
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

faults=0
fault() {
  echo "$1" >&2
  faults=$((faults + 1))
}

mkdir -p "$work/bin" "$work/tree/tools"
cp "$source/dev" "$work/tree/"
cp "$source/tools/packages.txt" "$work/tree/tools/"
for tool in bash env grep sort comm sed readlink dirname mkdir tail wc cat xargs nproc; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
stand_in() {
  printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
# Every package but sox and xdotool is there.
stand_in dpkg-query "grep -vE '^(#|\$)|^(sox|xdotool)\$' '$work/tree/tools/packages.txt' | sed 's/^/installed /'"
stand_in id 'echo "$FAKE_UID"'
stand_in apt-get 'echo "${DEBIAN_FRONTEND:+DEBIAN_FRONTEND=$DEBIAN_FRONTEND }apt-get $*" >>"$CALLS"
for ((i = 0; i < 300; i++)); do echo "Unpacking package $i"; done
[ -z "${APT_FAILS:-}" ] || { echo "E: Could not get lock"; exit 100; }'
stand_in git ''
stand_in clang-format ''

# run UID WITH_SUDO [APT_FAILS]: ./dev format --check, with its output in $work/out and $work/err
run() {
  rm -f "$work/bin/sudo" "$work/calls" "$work/sudo-calls"
  rm -rf "$work/tree/build"
  [ "$2" = no ] || stand_in sudo 'echo "$1" >>"$SUDO_CALLS"; exec "$@"'
  status=0
  env -i PATH="$work/bin" FAKE_UID="$1" CALLS="$work/calls" SUDO_CALLS="$work/sudo-calls" APT_FAILS="${3:-}" \
    "$work/tree/dev" format --check >"$work/out" 2>"$work/err" </dev/null || status=$?
}

run 1000 no
[ "$status" != 0 ] || fault "without sudo it went on"
[ "$(wc -l <"$work/err")" = 1 ] || fault "without sudo it said more than a sentence: $(cat "$work/err")"
grep -q 'apt-get install --no-install-recommends sox xdotool' "$work/err" ||
  fault "without sudo it did not say what to install: $(cat "$work/err")"
[ ! -e "$work/calls" ] || fault "without sudo it ran: $(cat "$work/calls")"

for user in root sudo; do
  if [ $user = root ]; then run 0 no; else run 1000 yes; fi
  [ "$status" = 0 ] || fault "as $user it failed: $(cat "$work/err")"
  [ "$(wc -l <"$work/out")" -le 5 ] || fault "as $user it printed $(wc -l <"$work/out") lines"
  [ "$(grep -c Unpacking "$work/tree/build/packages.log")" = 900 ] || fault "as $user the log lacks apt's output"
  [ "$(cat "$work/calls")" = "apt-get update
apt-get install -y --no-install-recommends --download-only sox xdotool
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends sox xdotool" ] ||
    fault "as $user it ran: $(cat "$work/calls")"
  sudo_calls=$(cat "$work/sudo-calls" 2>/dev/null || true)
  if [ $user = sudo ]; then
    [ "$sudo_calls" = "$(printf 'apt-get\napt-get\nenv')" ] || fault "sudo ran: $sudo_calls"
  else
    [ -z "$sudo_calls" ] || fault "as root it used sudo"
  fi
done

run 0 no yes
[ "$status" != 0 ] || fault "a failed install went on"
grep -q 'Could not get lock' "$work/err" || fault "a failed install did not show apt's error"
grep -q 'failed while updating the package lists; the whole log is in build/packages.log' "$work/err" ||
  fault "a failed install did not say where the log is: $(cat "$work/err")"

[ $faults = 0 ] && echo "./dev installs the missing packages as it should."
exit $((faults > 0))
