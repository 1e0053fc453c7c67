#!/usr/bin/env bash
# Every demo stage played as a test play for 120 frames: the digest line of
# frame 120 (the frame's hash, the play-frame counter and the stage's state
# hash) must equal the one recorded in stage_golden_frames.expected (the
# first such line: a stage that opens with a message waiting for the key
# stands in its wait loop, where its play counter stops). A change that
# only moves code around leaves every line as it was.
#
# After a change that is meant to alter what a stage shows or how it plays,
# record the new lines with:  tests/scripts/stage_golden_frames.sh build/quorvel build --record
. "$(dirname "$0")/../support/script_common.sh"
expected="$(dirname "$0")/stage_golden_frames.expected"
frame=120

: > "$game/golden"
for file in $(ls "$game/data/stg4" | grep '\.stg4_[0-9][0-9][0-9]$' | sort); do
  line=$("$bin" --headless --digest --frames $frame --game "$game" "data/stg4/$file" 2>/dev/null | grep -m1 "^frame $frame ")
  echo "$file $line" >> "$game/golden"
done
check "every stage reached frame $frame in play" "! grep -v ' play ' '$game/golden' | grep -q ."

if [ "${3:-}" = "--record" ]; then
  cp "$game/golden" "$expected"
  echo "recorded $(wc -l < "$expected") stages in $expected"
  finish
fi

first=$(diff <(cat "$expected") "$game/golden" | grep -m1 '^[<>]' || true)
check "every stage's frame $frame equals the recorded one${first:+ (first difference: $first)}" "[ -z \"$first\" ]"
finish
