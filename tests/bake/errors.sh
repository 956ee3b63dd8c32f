#!/usr/bin/env bash
# A faulty source must stop the bake with a sentence that names the file and the fault.
# usage: errors.sh TWINPATH-BAKE
set -uo pipefail
bake=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAILED: $1"
  failures=$((failures + 1))
}

# sources [FILE CONTENT]...: makes these the only sources
sources() {
  rm -rf "$work/assets"
  mkdir "$work/assets"
  while (($# > 0)); do
    mkdir -p "$(dirname "$work/assets/$1")"
    echo "$2" >"$work/assets/$1"
    shift 2
  done
}

run() { "$bake" "$work" "$work/baked" 2>&1; }

# refuses FAULT FILE CONTENT [FILE CONTENT]...: the first file is the one to blame
refuses() {
  local fault=$1 blamed=$2 said
  shift
  sources "$@"
  said=$(run) && fail "$blamed was baked in spite of: $fault"
  [[ $said == *"$blamed"* && $said == *"$fault"* ]] || fail "expected $blamed and \"$fault\", but it said: $said"
}

# svg ATTRIBUTES [CONTENT]
svg() { echo "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\" $1>${2:-}</svg>"; }
text='{"Hi": {"English": "Hi", "ChineseSimplified": "你好"}}'

refuses 'positive height' pictures/A.svg '<svg width="8"/>'
refuses 'not a plain number' pictures/A.svg '<svg width="8px" height="8"/>'
refuses 'fit within the picture' pictures/A.svg "$(svg 'data-slice="5 0 5 0"')"
refuses 'has no name' pictures/A.svg "$(svg 'data-variants="top=red"')"
refuses 'embeds "B"' pictures/A.svg "$(svg '' '<image href="picture:B"/>')"
refuses 'rsvg-convert' pictures/A.svg "$(svg '' '<g>')"
refuses 'emoji font has no' icons/a.json '{"Icons/A": "x"}'
refuses 'more than one emoji' icons/a.json '{"Icons/A": "🎁🎈"}'
refuses 'already made from' icons/b.json '{"Icons/A": "🎁"}' icons/a.json '{"Icons/A": "🎈"}'
refuses 'has 2 pictures' tiles/emoji-packs.json '[{"pack": 1, "pictures": "🎁🎈"}]'
frame=(tiles/frame.svg "$(svg '' '<pattern id="plain"/><pattern id="dots"/>')" tiles/palettes.json '{"red": {}}' tiles/emoji-packs.json '[]')
refuses 'names pack 31 twice' tiles/families/a.svg '<defs data-packs="31 31"></defs>' "${frame[@]}"
refuses 'a look for each of 2 packs' tiles/families/a.svg \
  '<defs data-packs="31 32"><g id="hat" data-looks="plain red"></g></defs>' "${frame[@]}"
refuses 'deals packs 31 and 32, which both show the forms of a.svg' data/Json/cfgAtlas.json \
  '[{"packid": [31], "count": [1]}, {"packid": [31, 32], "count": [1, 1]}]' "${frame[@]}" \
  tiles/families/a.svg '<defs data-packs="31 32"><g id="hat" data-looks="plain red, dots red"></g></defs>'
refuses 'no ChineseSimplified text' texts/a.json '{"Hi": {"English": "Hi"}}'
refuses 'already defined' texts/b.json "$text" texts/a.json "$text"
refuses 'parse error' layouts/A.json '{"size": }'
# What failed is tried again, although its source has not changed.
refuses 'parse error' layouts/A.json '{"size": }'

sources layouts/A.json '{}' pictures/A.svg "$(svg '')"
run >/dev/null && [ -s "$work/baked/layouts/A.json" ] || fail "a mended source was not baked"
[ -z "$(run)" ] || fail "unchanged sources were baked again"
sources layouts/A.json '{}'
run >/dev/null && [ ! -e "$work/baked/pictures/A.png" ] || fail "a picture outlived its source"

((failures == 0))
