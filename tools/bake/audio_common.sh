# What bake_sound.sh and bake_theme.sh share. Both work on 32-bit files in a scratch folder.

set -euo pipefail
export LC_ALL=C
export SOX_OPTS="-R -V1" # repeatable noise and dither; errors only

readonly rate=44100
readonly peak_ceiling=-2 # dB; leaves room for the overshoot of Vorbis

scratch=$(mktemp -d)
readonly scratch
trap 'rm -r "$scratch"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# measure FILE STATISTIC [EFFECT...]: one figure of SoX's `stats`, over all channels.
measure() {
    local file=$1 statistic=$2
    shift 2
    sox "$file" -n "$@" stats 2>&1 | awk -v name="$statistic" 'index($0, name) == 1 { print $4 }'
}

# fold_tail FILE SECONDS: cuts FILE to length and mixes what rang on past the end into its start.
fold_tail() {
    local file=$1 samples
    samples=$(printf '%.0fs' "$(calc "$2 * $rate")")
    sox "$file" "$scratch/body.wav" pad 0 "$samples" trim 0 "$samples"
    sox "$file" "$scratch/tail.wav" pad 0 "$samples" trim "$samples" "$samples"
    sox -m -v 1 "$scratch/body.wav" -v 1 "$scratch/tail.wav" "$file"
}

# trim_tail FILE: drops the silence after the last echo has died.
trim_tail() {
    sox "$1" "$scratch/trimmed.wav" gain -n -1 reverse silence 1 1s 0.15% fade h 0.004 reverse
    mv "$scratch/trimmed.wav" "$1"
}

# deliver FILE OUTPUT GAIN: encodes FILE as OUTPUT's extension says, GAIN dB louder if its peak allows.
deliver() {
    local file=$1 target=$2 gain=$3 headroom
    headroom=$(calc "$peak_ceiling - ($(measure "$file" 'Pk lev dB'))")
    gain=$(calc "($gain < $headroom ? $gain : $headroom)")
    case $target in
        *.ogg) sox "$file" -C 4 "$target" gain "$gain" ;;
        *) sox -D "$file" -b 16 "$target" gain "$gain" ;;
    esac
}
