#!/bin/bash
# Bakes one sound at 44.1 kHz: sound.sh SOURCE OUTPUT
#
# SOURCE  *.abc  a score, played with the TimGM6mb sound font
#         *.sox  a recipe. Each line is a layer: SoX effects that make a sound from nothing. The layers are mixed,
#                and a line that starts with "mix" gives effects for the mixture. "#" starts a comment.
# OUTPUT  *.ogg  music, a seamless loop of the score's bars
#         *.wav  an effect
#
# A comment "peak: -9" in the source sets the sound's peak in dB. The defaults put effects above the music, and
# leave room for an effect on top of the music without clipping.
set -euo pipefail
export LC_ALL=C

readonly rate=44100
readonly music_peak=-10
readonly effect_peak=-5
readonly sound_font=${TWINPATH_SOUND_FONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}

fail() {
  echo "sound.sh: $*" >&2
  exit 1
}

# -R makes noise and dither the same at every bake.
sox() { command sox -R -V1 "$@"; }

play_score() {
  [[ -f $sound_font ]] || fail "the sound font $sound_font is missing"
  # abc2midi reports a bar of the wrong length but still succeeds, and the voices would drift apart.
  if ! abc2midi "$source" -o "$work/score.mid" >"$work/log" || grep -qE '^(Error|Warning)' "$work/log"; then
    fail "$source: $(cat "$work/log")"
  fi
  fluidsynth -niq -r $rate -g 0.4 -O float -o synth.reverb.room-size=0.55 -o synth.reverb.damp=0.4 \
    -F "$work/played.wav" "$sound_font" "$work/score.mid"
  sox "$work/played.wav" "$work/raw.wav" highpass 35
}

mix_recipe() {
  local words layers=() finish=()
  while read -ra words; do
    if [[ ${words[0]} == mix ]]; then
      finish=("${words[@]:1}")
    else
      layers+=("$work/layer${#layers[@]}.wav")
      sox -r $rate -c 1 -n -b 32 "${layers[-1]}" "${words[@]}"
    fi
  done < <(sed -e 's/#.*//' -e '/^ *$/d' "$source")
  ((${#layers[@]} > 1)) && layers=(--combine mix "${layers[@]}")
  sox "${layers[@]}" "$work/raw.wav" gain -6 "${finish[@]}"
}

# The length of the score's bars, in samples. Music keeps one tempo and one metre.
loop_length() {
  mftext "$work/score.mid" | awk -F '[ =/]+' -v rate=$rate '
    /^Header/ { ticks_per_quarter = $NF }
    /Tempo/ { seconds_per_quarter = $NF / 1e6 }
    /Time signature/ { quarters_per_bar = 4 * $5 / $6 }
    /Note on/ && $2 > last_note { last_note = $2 }
    END {
      bars = int(last_note / ticks_per_quarter / quarters_per_bar) + 1
      printf "%.0f", bars * quarters_per_bar * seconds_per_quarter * rate
    }'
}

# What rings on after the last bar is folded onto the first, where a repeat would have it.
finish_music() {
  local length
  length=$(loop_length)
  sox "$work/raw.wav" "$work/bars.wav" trim 0 "${length}s"
  sox "$work/raw.wav" "$work/tail.wav" trim "${length}s" fade 0 -0 0.5
  sox --combine mix "$work/bars.wav" "$work/tail.wav" -C 5 "$output" norm "${peak:-$music_peak}"
}

# Cuts the silence off the end, and fades the cut so that it does not click.
finish_effect() {
  sox "$work/raw.wav" -b 16 "$output" norm -1 reverse silence 1 1s -48d fade 0.01 reverse norm "${peak:-$effect_peak}"
}

(($# == 2)) || fail "usage: sound.sh SOURCE OUTPUT"
readonly source=$1 output=$2
[[ -f $source ]] || fail "$source is missing"
peak=$(sed -nE 's/^[%#] peak: (-[0-9.]+).*/\1/p' "$source")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$(dirname "$output")"

case ${source##*.}:${output##*.} in
  abc:ogg) play_score; finish_music ;;
  abc:wav) play_score; finish_effect ;;
  sox:wav) mix_recipe; finish_effect ;;
  *) fail "cannot bake $source into $output" ;;
esac
