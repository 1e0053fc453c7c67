#!/usr/bin/env bash
# A new story game saved on the world map, then Morning Meadow lost to game
# over: the hero walks right into the first pit three times (one life is
# used on entry, the continue menu's "リトライ" spends the others). The
# state file shows the game-over screen with no life left; its confirm
# leads to the title, and the save written before the stage is as it was:
# no flag and no best score for a stage that was not cleared.
. "$(dirname "$0")/../support/script_common.sh"

{
  # Title, the map's menu: セーブ, the first row, "セーブする"; back to the map.
  printf '40 Z\n80 X\n140 Z\n160 Z\n170 Up\n176 Z\n190 X\n220 X\n'
  # Four steps right, "ステージに挑む"; right into the pit; "リトライ" twice.
  printf '280 Right\n296 Right\n312 Right\n328 Right\n380 Up\n384 Z\n500-1880 Right\n910 Z\n1400 Z\n1940 Z\n'
} > "$game/keys.txt"
"$bin" --headless --trace --frames 2100 --input "$game/keys.txt" --state 905:"$game/miss.json" \
  --state 1920:"$game/over.json" --state 2100:"$game/title.json" --game "$game" >/dev/null 2>"$game/err"
check "the run ends cleanly" "[ $? -eq 0 ]"

json() { python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print($2)" "$1"; }
check "after the first miss the continue menu waits with a life left" \
  "[ \"\$(json '$game/miss.json' 'd[\"scene\"], d[\"state\"], d[\"lives\"], d[\"hero\"][\"alive\"]')\" = '4 5 1 0' ]"
check "the game-over screen shows (scene 4, state 6) with no life left" \
  "[ \"\$(json '$game/over.json' 'd[\"scene\"], d[\"state\"], d[\"lives\"]')\" = '4 6 0' ]"
check "game over leads to the title" \
  "grep -q 'Scene 4 -> 0' '$game/EC_Game.txt' && [ \"\$(json '$game/title.json' 'd[\"scene\"]')\" = 0 ]"

save="$game/user_data/story/Story01.dat"
check "the save was written on the map" "[ -f '$save' ]"
"$qvdata" dump "$save" > "$game/save.json"
check "the save has no flag of the stage" "[ \"\$(json '$game/save.json' 'd[\"record\"][\"flags\"][1]')\" = 0 ]"
check "the save has no best score" "[ \"\$(json '$game/save.json' 'len(d[\"record\"][\"bestScores\"])')\" = 0 ]"
check "the save keeps the lives it had" "[ \"\$(json '$game/save.json' 'd[\"record\"][\"nLives\"]')\" = 2 ]"
finish
