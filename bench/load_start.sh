#!/usr/bin/env bash
# Load and start times of the demo game, headless, whole process:
#   title: from process start to the first title frame (a run of one frame);
#   stage: from process start, through choosing a stage on the command line
#          (--free), to the stage's first play frame (the first frame whose
#          digest shows play frame 1: after the fade-in and the start banner).
# Both runs include start-up and exit, so each is an upper bound of what it
# names. Goal: both medians under 300 ms. Uses farm-bench when installed,
# else times the runs itself (median of 7).
#
# usage: bench/load_start.sh [BUILD_DIR] [STAGE_FILE]
set -euo pipefail

build=${1:-build}
stage=${2:-data/stg4/cave-2.stg4_576}
quorvel=$(realpath "$build/quorvel")
game=$(realpath "$build/games/demo")
limit_ms=300
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

common=(--headless --game "$game" --user-dir "$work/user")

# The frame on which play begins.
first_play=$("$quorvel" "${common[@]}" --free "$stage" --frames 400 --digest 2>/dev/null |
             awk '!f && $5 == "play" && $6 > 0 { print $2; f = 1 }')
if [[ -z "$first_play" ]]; then
    echo "load_start: $stage never reached a play frame in 400 frames" >&2
    exit 1
fi

# Median wall milliseconds of a command into $wall_ms (farm-bench also
# gives the median cpu milliseconds and peak memory, into $cpu_note).
wall_ms=""; cpu_note=""
median_ms() {
    if command -v farm-bench >/dev/null; then
        local out
        out=$(farm-bench -n 9 --timeout 300 -- "$@" 2>&1)
        cpu_note=$(awk '/^A cpu s/ { c = $5 * 1000 } /^A peak MiB/ { p = $5 }
                        END { printf "(cpu %.0f ms, peak %s MiB)", c, p }' <<< "$out")
        wall_ms=$(awk '/^A wall s/ { printf "%.0f\n", $5 * 1000 }' <<< "$out")
    else
        local runs=() t0 t1
        for _ in 1 2 3 4 5 6 7; do
            t0=$(date +%s%N); "$@" >/dev/null 2>&1; t1=$(date +%s%N)
            runs+=($(( (t1 - t0) / 1000000 )))
        done
        wall_ms=$(printf '%s\n' "${runs[@]}" | sort -n | sed -n 4p)
        cpu_note=""
    fi
}

median_ms "$quorvel" "${common[@]}" --frames 1
title_ms=$wall_ms; title_note=$cpu_note
median_ms "$quorvel" "${common[@]}" --free "$stage" --frames "$first_play"
stage_ms=$wall_ms; stage_note=$cpu_note

status=0
report() {
    local verdict=ok
    if [[ -z "$2" || "$2" -ge $limit_ms ]]; then verdict="OVER ${limit_ms} ms"; status=1; fi
    printf '%-44s %6s ms  %-30s %s\n' "$1" "${2:-?}" "$3" "$verdict"
}
echo "load and start, headless, median wall time ($(uptime | sed 's/.*load average/load average/'))"
report "process start -> first title frame" "$title_ms" "$title_note"
report "process start -> first play frame ($first_play)" "$stage_ms" "$stage_note"
exit $status
