#!/usr/bin/env bash
# replay_across_builds.sh FIRST_BIN SECOND_BIN: two builds of the same
# sources (make test-asan gives the Release tree's runtime and the sanitizer
# tree's) decide every stage alike. For each demo stage an attempt is played
# headless with the same keys in both builds and saved with F1: both save the
# same replay file byte for byte and show the same `play P STATEHASH` on
# every frame; that replay, played back in both builds, shows the same state
# hashes again, frame by frame. The pictures (each digest line's frame hash)
# must agree as well.
#
# The demo game, qvdata and the comparison helpers come from FIRST_BIN's tree.
first="$1"
second="$2"
set -- "$first" "$(dirname "$first")"
. "$(dirname "$0")/../support/script_common.sh"
compare="$support/replay_digest.py"

# Host frames: the stage plays from frame 91 on; F1 at 400 opens the save
# dialog for the attempt in progress and Enter takes the proposed name.
cat > "$game/keys.txt" <<'KEYS'
100-130 Right
110-116 Z
140-150 X
160-220 Right
175-182 Z+Right
200 X
230 Space
240 Space
250-290 Left
262-270 Z
300-360 Right
320-326 Z
340-345 X
370-395 Right
400 F1
406 Return
KEYS

# The state columns of a digest ("play P STATEHASH"), frame by frame.
states() { sed -n 's/^frame \([0-9]*\) back [0-9a-f]* \(play [0-9]* [0-9a-f]*\)$/\1 \2/p' "$1"; }
# The first line where two files differ, or "same".
first_difference() {
  if cmp -s "$1" "$2"; then echo same; return; fi
  diff "$1" "$2" | sed -n '2p;4p' | tr '\n' ' '
}
# Runs a build into a digest file: run BIN DIGEST ARGS...
run() {
  local b="$1" out="$2"
  shift 2
  "$b" --headless --digest --game "$game" "$@" > "$out" 2>/dev/null
  local rc=$?
  [ $rc -eq 0 ] || echo "run of $b $* ended with status $rc" >> "$game/statuses"
}

# same_runs WHAT PREFIX NOTE: the two builds' runs PREFIX-first and
# PREFIX-second give the same state hashes and the same frames.
same_runs() {
  states "$2-first" > "$game/s1"
  states "$2-second" > "$game/s2"
  check "$1's state hashes ($3$(wc -l < "$game/s1") lines): $(first_difference "$game/s1" "$game/s2")" \
    "[ -s '$game/s1' ] && cmp -s '$game/s1' '$game/s2'"
  check "$1's frames: $(first_difference "$2-first" "$2-second")" "cmp -s '$2-first' '$2-second'"
}

for file in $(ls "$game/data/stg4" | grep '\.stg4_[0-9][0-9][0-9]$' | sort); do
  name=${file%%.*}
  : > "$game/statuses"
  for side in first second; do
    rm -f "$game"/user_data/rpl4/*
    run "${!side}" "$game/live-$side" --frames 430 --input "$game/keys.txt" --free "data/stg4/$file"
    saved=$(ls "$game/user_data/rpl4")
    [ -n "$saved" ] && cp "$game/user_data/rpl4/$saved" "$game/replay-$side"
  done
  check "$name: both builds saved a replay with F1" "[ -s '$game/replay-first' ] && [ -s '$game/replay-second' ]"
  [ -s "$game/replay-first" ] || continue
  check "$name: the same keys save the same replay file in both builds" "cmp -s '$game/replay-first' '$game/replay-second'"
  same_runs "$name: the live attempt" "$game/live" ""

  cp "$game/replay-first" "$game/user_data/rpl4/across.rpl4_576"
  "$qvdata" dump "$game/replay-first" > "$game/replay.json"
  frames=$(python3 "$compare" frames "$game/replay.json")
  limit=$((frames + 120))
  # A message that waits for the key waits for the viewer's key in a
  # playback too: Z is tapped now and then.
  for f in $(seq 100 12 $((limit + 200))); do echo "$f Z"; done > "$game/viewer.txt"
  for side in first second; do
    run "${!side}" "$game/play-$side" --frames $((limit + 200)) --input "$game/viewer.txt" \
      --replay user_data/rpl4/across.rpl4_576
  done
  same_runs "$name: the replay" "$game/play" "$frames play frames, "
  check "$name: every run ended normally" "[ ! -s '$game/statuses' ] || { cat '$game/statuses'; false; }"
done
finish
