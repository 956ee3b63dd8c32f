#!/usr/bin/env bash
# Holds the folders of src/ to their layers: includes point towards engine/, and each library stays in the
# folder that wraps it.
set -euo pipefail
cd "$(dirname "$0")/../src"

declare -A layer=([engine]=0 [desktop]=1 [framework]=2 [playerdata]=3 [linkgame]=4 [mainscreen]=4 [minigames]=4 [app]=5)

# The few headers that are exempt, because other folders' headers hold their types by value or in templates.
shared=(
  # enums in Global's calls
  playerdata/ads/AdPlaces.h
  playerdata/records/PropID.h
  # the challenge's table rows
  mainscreen/tables/Rows.h
  mainscreen/tables/Table.h
  # what the mini-games take over from the link game
  linkgame/levels/AtlasData.h
  linkgame/levels/SlotStatus.h
  linkgame/scene/GameStatus.h
  linkgame/scene/TimeProgress.h
)

faults=0
fault() {
  echo "src/$1: $2"
  faults=$((faults + 1))
}

while IFS='"' read -r place header _; do
  file=${place%%:*}
  from=${file%%/*}
  to=${header%%/*}
  if [ "$from" = "$to" ]; then
    continue
  elif [ -z "${layer[$from]:-}" ] || [ -z "${layer[$to]:-}" ]; then
    fault "$file" "includes $header, but only these folders have a layer: ${!layer[*]}"
  elif [ "$to" = desktop ]; then
    [ "$file" = app/main.cpp ] || fault "$file" "includes $header, but only main.cpp knows the host"
  elif ((layer[$to] < layer[$from])) || [[ $file == framework/registry/*.cpp ]]; then
    continue
  elif ((layer[$from] > layer[desktop])) && [[ " ${shared[*]} " == *" $header "* ]]; then
    continue
  elif ((layer[$to] > layer[$from])); then
    fault "$file" "includes $header of a later folder; declare what it needs in its Needs.h"
  elif [[ $file == *.h ]]; then
    fault "$file" "includes $header, but the three game folders meet only in .cpp files"
  fi
done < <(grep -rE '^#include "' -- *)

# only_in FILES PATTERN WHY
only_in() {
  local file
  for file in $(grep -rlE --include='*.h' --include='*.cpp' "$2" -- * | grep -vE "^($1)"); do fault "$file" "$3"; done
}
only_in desktop/ '#include <SDL' "SDL belongs to desktop/"
only_in engine/store/ '#include <sqlite3' "SQLite belongs to engine/store/"
only_in engine/net/ '#include <curl/' "curl belongs to engine/net/"
only_in '.*\.cpp' '#include <nlohmann/json\.hpp>' "nlohmann/json.hpp is too slow to compile for a header"
only_in desktop/ 'system_clock|random_device|\b(getenv|s?rand)\(' "time, chance and the outside come from the host"

((faults == 0))
