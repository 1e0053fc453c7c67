#!/usr/bin/env bash
# The demo's first stage cleared by play in a new story game: the title's
# "はじめから", four steps right on the world map to Morning Meadow, "ステージに
# 挑む"; in the stage the hero walks right swinging his sword and jumps over
# the two pits, and stands on the goal's base; Elder Moss's greeting on the
# way holds the game for three messages, each closed with Z. The state file shows the
# result screen with the stage's score; the result confirmed, the world map
# returns, and its menu saves into the first slot: the save holds the
# stage's flag, its best score and the total score.
#
# The keys are timed to the frame: a change to how the stage plays (its
# data, the physics, the flows) may need new jump frames.
. "$(dirname "$0")/../support/script_common.sh"

# The greeting starts at frame 292 and its three messages take 56 frames:
# every key after it comes that much later.
w=56
{
  printf '40 Z\n80 Right\n96 Right\n112 Right\n128 Right\n160 Up\n164 Z\n'
  printf '280-%d Right\n310 Z\n330 Z\n350 Z\n%d-%d Z\n%d-%d Z\n' $((1720 + w)) $((580 + w)) $((594 + w)) \
    $((1314 + w)) $((1328 + w))
  for f in $(seq 300 25 1700); do echo "$((f + w)) X"; done
  # The result screen, the map, its menu: セーブ, the first row, "セーブする".
  for k in '1800 Z' '1880 X' '1940 Z' '1960 Z' '1970 Up' '1976 Z' '1990 X'; do
    echo "$((${k% *} + w)) ${k#* }"
  done
} > "$game/keys.txt"
"$bin" --headless --trace --frames $((2060 + w)) --input "$game/keys.txt" --state $((1725 + w)):"$game/clear.json" \
  --state $((2050 + w)):"$game/after.json" --game "$game" >/dev/null 2>"$game/err"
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
finish
