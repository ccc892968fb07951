#!/usr/bin/env bash
# Renders one recipe with SoX. The format is described in docs/sounds.md.
# Usage: bake_sound.sh RECIPE VOWEL_TABLE OUTPUT [VOWEL [CENTS]]

source "$(dirname "$0")/audio_common.sh"

readonly recipe=$1 vowel_table=$2 output=$3 vowel=${4:-} cents=${5:-0}

readonly source_rate=$((rate * 4)) # SoX's square and saw waves alias badly at the plain rate
readonly source_gain=-36           # room for resonant filters
readonly mix_gain=-24              # room for layers that sound together
readonly placements=("1v1 1v0.45" "1v0.45 1v1" "1v0.8 1v0.8")

loudness=
loop_length=
channels=1
finish=
parts=()

# The recipe without its comments, and with each {vowel} replaced by that vowel's filter.
read_recipe() {
    local text name filter
    text=$(sed "s/#.*//; s/{vowel}/{$vowel}/g" "$recipe")
    while read -r name filter; do
        text=${text//"{$name}"/$filter}
    done < <(grep '^[a-z]' "$vowel_table")
    echo "$text"
}

envelope() {
    local shape=$1 length=$2
    case $shape in
        hit) echo "fade t 0.001 -0 $(calc "$length * 0.9") fade t 0 -0 $(calc "$length * 0.99")" ;;
        hold) echo "fade h $(calc "$length * 0.04") -0 $(calc "$length * 0.4")" ;;
        swell) echo "fade h $(calc "$length * 0.49") -0 $(calc "$length * 0.49")" ;;
    esac
}

new_part() { parts+=("$scratch/part${#parts[@]}.wav"); }

# Sources, effects and placements below are lists of SoX arguments, and so stand unquoted.

# add_layer EFFECTS SHAPE LEVEL STARTS LENGTH SOURCE...
add_layer() {
    local effects=$1 shape=$2 level=$3 starts=$4 length=$5 start placement
    shift 5
    [[ $* != */* ]] || fail "$recipe: write a sweep as FROM-TO; SoX garbles a falling FROM/TO"
    sox -r $source_rate -c 1 -n -r $rate "$scratch/layer.wav" synth "$length" "$@" gain $source_gain \
        rate $rate $effects trim 0 "$length" $(envelope "$shape" "$length") gain -n $((level + mix_gain))
    for start in ${starts//,/ }; do
        [[ $start == *:* ]] || start+=:0
        placement=1
        ((channels == 1)) || placement=${placements[${#parts[@]} % ${#placements[@]}]}
        new_part
        sox "$scratch/layer.wav" "${parts[-1]}" speed "${start#*:}c" rate $rate pad "${start%:*}" remix $placement
    done
}

# add_bed EFFECTS LEVEL SOURCE...: the second of two equal passes, so that its filters end as they began.
add_bed() {
    local effects=$1 level=$2
    shift 2
    [[ $loop_length ]] || fail "$recipe: a bed needs a loop line before it"
    new_part
    sox -r $rate -c $channels -n "${parts[-1]}" synth "$loop_length" "$@" gain $source_gain repeat 1 $effects \
        trim "$loop_length" "$loop_length" gain -n $((level + mix_gain))
}

mix_parts() {
    local part inputs=()
    for part in "${parts[@]}"; do inputs+=(-v 1 "$part"); done
    ((${#parts[@]} == 1)) || inputs=(-m "${inputs[@]}")
    sox "${inputs[@]}" "$1" speed "${cents}c" rate $rate pad 0 3 highpass 20 $finish
}

set -f
while IFS='|' read -r line effects; do
    read -r keyword arguments <<<"$line"
    case $keyword in
        '') ;;
        loudness) loudness=$arguments ;;
        loop) loop_length=$arguments ;;
        stereo) channels=2 ;;
        finish) finish=$arguments ;;
        hit | hold | swell) add_layer "$effects" "$keyword" $arguments ;;
        bed) add_bed "$effects" $arguments ;;
        *) fail "$recipe: unknown line '$keyword'" ;;
    esac
done < <(read_recipe)
[[ $loudness && ${#parts[@]} -gt 0 ]] || fail "$recipe: a recipe needs a loudness and at least one layer"

readonly mix=$scratch/mix.wav
mix_parts "$mix"
if [[ $loop_length ]]; then
    fold_tail "$mix" "$loop_length"
    measured=$(measure "$mix" 'RMS lev dB')
else
    trim_tail "$mix"
    measured=$(measure "$mix" 'RMS Pk dB' pad 0.3 0.1) # `stats` skips the first quarter second
fi
deliver "$mix" "$output" "$(calc "$loudness - ($measured)")"
