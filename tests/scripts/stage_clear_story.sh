#!/usr/bin/env bash
# The demo's first stage cleared by play in a new story game: the title's
# "はじめから", four steps right on the world map to Morning Meadow, "ステージに
# 挑む"; in the stage the hero walks right swinging his sword (which fells the
# foes on the ground before him) and jumps over
# the two pits, and stands on the goal's base; Elder Moss's greeting on the
# way holds the game for three messages, each closed with Z. The state file shows the
# result screen with the stage's score; the result confirmed, the world map
# returns, and its menu saves into the first slot: the save holds the
# stage's flag, its best score and the total score.
#
# The clear opens the way on: back on the map the hero walks up through the
# forest gate, which stops a new game's hero, to Whispering Forest and starts
# it; a second run continues the save and does the same.
#
# The keys are timed to the frame: a change to how the stage plays (its
# data, the physics, the flows) may need new jump frames.
. "$(dirname "$0")/../support/script_common.sh"

# The greeting starts at frame 292 and its three messages take 56 frames:
# every key after it comes that much later.
w=56
{
  printf '40 Z\n80 Right\n96 Right\n112 Right\n128 Right\n160 Up\n164 Z\n'
  printf '280-%d Right\n310 Z\n330 Z\n350 Z\n%d-%d Z\n%d-%d Z\n' $((1644 + w)) $((560 + w)) $((574 + w)) \
    $((1274 + w)) $((1288 + w))
  for f in $(seq 300 25 1625); do echo "$((f + w)) X"; done
  # The result screen, the map, its menu: セーブ, the first row, "セーブする".
  for k in '1800 Z' '1880 X' '1940 Z' '1960 Z' '1970 Up' '1976 Z' '1990 X'; do
    echo "$((${k% *} + w)) ${k#* }"
  done
  # Back to the map; ten steps up to the forest, whose confirmation opens
  # by itself; "ステージに挑む".
  echo "$((2044 + w)) X"
  for i in $(seq 0 9); do echo "$((2104 + w + 16 * i)) Up"; done
  echo "$((2304 + w)) Z"
} > "$game/keys.txt"
"$bin" --headless --trace --frames $((2540 + w)) --input "$game/keys.txt" --state $((1725 + w)):"$game/clear.json" \
  --state $((2050 + w)):"$game/after.json" --state $((2530 + w)):"$game/forest.json" --game "$game" \
  >/dev/null 2>"$game/err"
check "the run ends cleanly" "[ $? -eq 0 ]"

json() { python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print($2)" "$1"; }
check "the result screen shows a cleared stage (scene 4, state 4, clear requested)" \
  "[ \"\$(json '$game/clear.json' 'd[\"scene\"], d[\"state\"], d[\"end_request\"]')\" = '4 4 1' ]"
score=$(json "$game/clear.json" 'd["score"]')
check "coins and defeated foes gave a score ($score)" "[ '$score' -gt 0 ]"
check "no life was lost" "[ \"\$(json '$game/clear.json' 'd[\"lives\"]')\" = 2 ]"
check "the stage handed over to the world map" "grep -q 'Scene 4 -> 1' '$game/EC_Game.txt'"

save="$game/user_data/story/Story01.dat"
check "the world map's menu saved the game" "[ -f '$save' ]"
"$qvdata" dump "$save" > "$game/save.json"
check "the save holds the stage's flag" "[ \"\$(json '$game/save.json' 'd[\"record\"][\"flags\"][1]')\" = 1 ]"
check "the save holds the stage's best score" \
  "[ \"\$(json '$game/save.json' '[b[\"nScore\"] for b in d[\"record\"][\"bestScores\"] if b[\"strStageKey\"].endswith(\"meadow.\")]')\" = '[$score]' ]"
check "the save holds the total score" "[ \"\$(json '$game/save.json' 'd[\"record\"][\"nTotalScore\"]')\" = '$score' ]"

# Where the stage and the map stand: scene, stage key, cell.
place() { json "$1" 'd["scene"], d["play"]["stage_key"], d["play"]["map_x"], d["play"]["map_y"]'; }
check "after the clear the hero passed the forest gate and Whispering Forest started (got $(place "$game/forest.json"))" \
  "[ \"\$(place '$game/forest.json')\" = '4 data\\stg4\\forest. 11 15' ]"

# The save continued ("つづきから", the first row): the hero stands on stage 1
# and walks up the same way into the forest.
{ printf '40 Down\n44 Z\n58 Z\n'; for i in $(seq 0 9); do echo "$((200 + 16 * i)) Up"; done; echo '400 Z'; } \
  > "$game/keys2.txt"
"$bin" --headless --frames 640 --input "$game/keys2.txt" --state 630:"$game/continued.json" --game "$game" \
  >/dev/null 2>&1
check "the continued save opens the gate too: Whispering Forest started (got $(place "$game/continued.json"))" \
  "[ \"\$(place '$game/continued.json')\" = '4 data\\stg4\\forest. 11 15' ]"

# A new game's hero, the same steps up from stage 1: the closed gate stops him.
rm -rf "$game/user_data"
{ printf '40 Z\n80 Right\n96 Right\n112 Right\n128 Right\n170 X\n'; for i in $(seq 0 9); do echo "$((220 + 16 * i)) Up"; done; } \
  > "$game/keys3.txt"
"$bin" --headless --frames 450 --input "$game/keys3.txt" --state 440:"$game/closed.json" --game "$game" >/dev/null 2>&1
check "before any clear the forest gate stops the hero below it (got $(place "$game/closed.json"))" \
  "[ \"\$(json '$game/closed.json' 'd[\"scene\"], d[\"play\"][\"map_x\"], d[\"play\"][\"map_y\"]')\" = '1 11 21' ]"
finish
