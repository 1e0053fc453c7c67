#!/usr/bin/env bash
# Until stages can be played, scene 4 hands the player back: free play to the
# title, a challenge stage to the challenge list.
. "$(dirname "$0")/../support/script_common.sh"
stage=$(ls "$game/data/stg4/" | grep -m1 '\.stg4_[0-9][0-9][0-9]$')
[ -n "$stage" ] || { echo "FAILED: the test game has no stage"; exit 1; }

printf '120 X\n' > "$game/keys.txt"
"$bin" --headless --trace --frames 240 --free "data\\stg4\\$stage" --input "$game/keys.txt" --game "$game" >/dev/null 2>&1
check "free play reaches the stage scene and X returns to the title" \
  "grep -q 'Scene -> 4 (--free)' \"$game/EC_Game.txt\" && grep -q 'Scene 4 -> 0' \"$game/EC_Game.txt\""
finish
