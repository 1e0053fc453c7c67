#!/usr/bin/env bash
# A new story game saved on the world map, then Morning Meadow lost to game
# over: the hero walks right into the first pit three times (one life is
# used on entry, the continue menu's "リトライ" spends the others; Elder
# Moss's greeting on the way holds the game for three messages, each closed
# with Z, once a game). The
# state file shows the game-over screen with no life left; its confirm
# leads to the title, and the save written before the stage is as it was:
# no flag and no best score for a stage that was not cleared.
. "$(dirname "$0")/../support/script_common.sh"

w=56
{
  # Title, the map's menu: セーブ, the first row, "セーブする"; back to the map.
  printf '40 Z\n80 X\n140 Z\n160 Z\n170 Up\n176 Z\n190 X\n220 X\n'
  # Four steps right, "ステージに挑む"; right into the pit; the greeting
  # (from frame 512, 56 frames: every key after it comes that much later);
  # "リトライ" twice.
  printf '280 Right\n296 Right\n312 Right\n328 Right\n380 Up\n384 Z\n500-%d Right\n530 Z\n550 Z\n570 Z\n' $((1880 + w))
  printf '%d Z\n%d Z\n%d Z\n' $((910 + w)) $((1400 + w)) $((1940 + w))
} > "$game/keys.txt"
"$bin" --headless --trace --frames $((2100 + w)) --input "$game/keys.txt" --state $((905 + w)):"$game/miss.json" \
  --state $((1920 + w)):"$game/over.json" --state $((2100 + w)):"$game/title.json" --game "$game" >/dev/null 2>"$game/err"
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
