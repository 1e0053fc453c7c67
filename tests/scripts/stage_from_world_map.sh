#!/usr/bin/env bash
# A story stage played from the world map and back, twice: the first stage
# has a lethal floor, so the hero dies as he lands and the continue menu's
# "マップへ戻る" returns to the map (which puts him back beside the stage);
# the second time he stands on solid ground, pauses, and "しゅうりょう"
# leaves for the title.
. "$(dirname "$0")/../support/script_common.sh"

# A 20 x 15 map of grass; stage 1 at (7, 7) opens by itself; start at (5, 7).
cells=""
for y in $(seq 0 14); do
  for x in $(seq 0 31); do cells="$cells${cells:+,}0"; done
done
cat > "$game/wm.json" <<EOF2
{"kind": "world-map", "record": {
  "nWidth": 20, "nHeight": 15, "nPitch": 32, "nPitchShift": 5, "nStartX": 5, "nStartY": 7,
  "nBackColour": 16, "bBackPicture": 0, "strName": "テストワールド",
  "tiles": [{"nId": 0, "bBlock": 0, "nPicture": 0}],
  "cells": [$cells],
  "points": [
    {"nX": 7, "nY": 7, "strName": "pit", "items": [{"nKind": 0, "nIconRow": 0, "nStage": 1,
      "strName": "とげの原", "strFile": "pit.stg4"}]}
  ],
  "points2": []}}
EOF2
stage_json() {  # stage_json HITTYPE
  cat <<EOF2
{"kind": "stage", "stage": {
  "nWidth": 24, "nHeight": 15, "strName": "とげの原",
  "paletteBlocks": [{}, {"strName": "床", "nGraphic": 3, "nHitType": $1}],
  "paletteCharas": [{}, {"strName": "主人公", "bComputer": 0, "nGraphic": 29, "nMaxHP": 30}],
  "paletteItems": [{}],
  "map": [".@......................", "########################"],
  "legend": [{"char": "#", "block": 1}, {"char": "@", "chara": 1}]}}
EOF2
}
"$qvdata" build "$game/wm.json" "$game/data/WorldMap.dat" >/dev/null
stage_json 2 > "$game/pit.json"
"$qvdata" build "$game/pit.json" "$game/data/stg4/pit.stg4_576" >/dev/null
# Scene and stage state of a state file ("-" for a scene without a stage).
at() { python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print(d['scene'], d.get('state', '-'))" "$1"; }
check "the test stage is built" "[ -f '$game/data/stg4/pit.stg4_576' ]"

# Title: はじめから (40). Map: right twice reaches the stage, whose
# confirmation opens by itself; up to "ステージに挑む", decide. The hero dies on
# landing; in the continue menu down to "マップへ戻る", decide.
cat > "$game/keys1.txt" <<'EOF2'
40 Z
80 Right
84 Right
100 Up
104 Z
300 Down
306 Z
EOF2
"$bin" --headless --trace --frames 400 --input "$game/keys1.txt" --shot 260:"$game/continue.png" \
  --state 260:"$game/dead.json" --state 400:"$game/back.json" --game "$game" >/dev/null 2>"$game/err1"
check "the first run ends cleanly" "[ $? -eq 0 ]"
check "the stage (entered from the map by a name without folder) returned to the map" \
  "grep -q 'Scene 4 -> 1' '$game/EC_Game.txt'"
check "after the death the continue menu waits (state 5)" "[ \"\$(at '$game/dead.json')\" = '4 5' ]"
check "the continue menu was drawn" "head -c 8 '$game/continue.png' | grep -q PNG"
check "back on the map" "[ \"\$(at '$game/back.json')\" = '1 -' ]"

# The same stage with a solid floor: pause (Space) and quit to the title.
stage_json 1 > "$game/pit.json"
"$qvdata" build "$game/pit.json" "$game/data/stg4/pit.stg4_576" >/dev/null
cat > "$game/keys2.txt" <<'EOF2'
40 Z
80 Right
84 Right
100 Up
104 Z
260 Space
280 Up
286 Z
EOF2
"$bin" --headless --trace --frames 400 --input "$game/keys2.txt" --state 250:"$game/play.json" \
  --state 270:"$game/pause.json" --state 400:"$game/title.json" --game "$game" >/dev/null 2>"$game/err2"
check "the second run ends cleanly" "[ $? -eq 0 ]"
check "the hero stands and plays (state 2)" "[ \"\$(at '$game/play.json')\" = '4 2' ]"
check "Space opened the pause menu (state 3)" "[ \"\$(at '$game/pause.json')\" = '4 3' ]"
check "quitting from the pause menu leads to the title" \
  "grep -q 'Scene 4 -> 0' '$game/EC_Game.txt' && [ \"\$(at '$game/title.json')\" = '0 -' ]"
check "no stage file was reported unreadable" "! grep -q '読み込めません' '$game/err1' '$game/err2' '$game/Report_Game.txt'"
finish
