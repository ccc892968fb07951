#!/usr/bin/env bash
# Renders one ABC score with abc2midi and FluidSynth. See docs/sounds.md.
# Usage: bake_theme.sh SCORE SOUNDFONT OUTPUT

source "$(dirname "$0")/audio_common.sh"

readonly score=$1 soundfont=$2 output=$3
readonly loudness=-21 # dB RMS, the same for every theme
readonly ticks_per_quarter=480
readonly midi=$scratch/theme.mid rendered=$scratch/rendered.wav mix=$scratch/mix.wav

header() { sed -n "s|^$1||p" "$score" | head -n 1; }

# The time of the last note's end, rounded up to a whole bar.
loop_length() {
    local last_tick bar bars
    last_tick=$(midi2abc "$midi" -midigram | awk 'NF == 6 && $2 > last { last = $2 } END { print last }')
    bar=$(calc "4 * $(header M:)")
    bars=$(calc "int($last_tick / $ticks_per_quarter / $bar + 0.99)")
    calc "$bars * $bar * 60 / $(header Q:1/4=)"
}

# abc2midi only warns of a bar of the wrong length, which would put a voice out of step for good.
complaints=$(abc2midi "$score" -o "$midi" | grep -E 'Error|Warning' || true)
[[ -z $complaints ]] || fail "$score: $complaints"

fluidsynth -q -n -i -g 0.3 -r $rate -O s32 -F "$rendered" -o synth.dynamic-sample-loading=1 \
    -o synth.chorus.active=0 -o synth.reverb.room-size=0.6 "$soundfont" "$midi"

# The highest peaks are rounded off, to leave room for the effects that play over a theme.
sox "$rendered" "$mix" highpass 35 gain -n -3 compand 0.001,0.08 4:-70,-70,-15,-15,0,-9 0 -90 0.003

if grep -q '^% plays once' "$score"; then
    trim_tail "$mix"
else
    fold_tail "$mix" "$(loop_length)"
fi
deliver "$mix" "$output" "$(calc "$loudness - ($(measure "$mix" 'RMS lev dB'))")"
