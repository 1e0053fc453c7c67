#!/usr/bin/env bash
# Whole-program checks of the world map and its menu: a new story walks the
# map into a stage's confirmation and cancels it, saves into the third slot,
# quits; a second run continues that save from the title and stands on the
# same cell, which a save into the fourth slot records again.
. "$(dirname "$0")/../support/script_common.sh"

# A 20 x 15 map (rows of 32 cells): grass, a rock left of the start cell
# (5, 7), water along the top row; stage 1 at (7, 7) opens by itself, a gate
# (a wall point) above the start cell.
cells=""
for y in $(seq 0 14); do
  for x in $(seq 0 31); do
    t=0
    [ "$y" -eq 0 ] && t=2
    [ "$x" -eq 4 ] && [ "$y" -eq 7 ] && t=1
    cells="$cells${cells:+,}$t"
  done
done
cat > "$game/wm.json" <<EOF
{"kind": "world-map", "record": {
  "nWidth": 20, "nHeight": 15, "nPitch": 32, "nPitchShift": 5, "nStartX": 5, "nStartY": 7,
  "nBackColour": 16, "bBackPicture": 1, "strName": "テストワールド",
  "tiles": [{"nId": 0, "bBlock": 0, "nPicture": 0}, {"nId": 1, "bBlock": 1, "nPicture": 52},
            {"nId": 2, "bBlock": 1, "nPicture": 4}],
  "cells": [$cells],
  "points": [
    {"nX": 7, "nY": 7, "strName": "meadow", "items": [{"nKind": 0, "nIconRow": 0, "nStage": 1,
      "strName": "はじまりの草原", "strFile": "data\\\\stg4\\\\meadow-1.stg4"}]},
    {"nX": 5, "nY": 6, "strName": "gate", "items": [{"nKind": 2, "nIconRow": 1}]}
  ],
  "points2": []}}
EOF
cat > "$game/stage.json" <<'EOF'
{"kind": "stage", "stage": {
  "nWidth": 24, "nHeight": 15, "strName": "はじまりの草原",
  "paletteBlocks": [{}, {"strName": "地面", "nGraphic": 3}],
  "paletteCharas": [{}, {"strName": "主人公", "bComputer": 0, "nGraphic": 1, "nMaxHP": 30}],
  "paletteItems": [{}],
  "map": [".@......................", "########################"],
  "legend": [{"char": "#", "block": 1}, {"char": "@", "chara": 1}]}}
EOF
mkdir -p "$game/data/stg4"
"$qvdata" build "$game/wm.json" "$game/data/WorldMap.dat" >/dev/null
"$qvdata" build "$game/stage.json" "$game/data/stg4/meadow-1.stg4_576" >/dev/null

field() { "$qvdata" dump "$1" | grep -o "\"$2\": *-\?[0-9]*" | grep -o -- '-\?[0-9]*$'; }

# Run 1. Title: はじめから (40). Map: up into the gate and left into the rock
# stop the hero; right twice reaches stage 1, whose confirmation opens by
# itself (shot), cancel; one step back left; cancel opens the menu; セーブ,
# the third row, "セーブする"; then Escape.
cat > "$game/keys1.txt" <<'EOF'
40 Z
80 Up
84 Left
88 Right
92 Right
104 X
108 Left
112 X
170 Z
176 Down
180 Down
184 Z
190 Up
194 Z
200 X
206 Escape
EOF
"$bin" --headless --frames 400 --input "$game/keys1.txt" --shot 70:"$game/map.png" --shot 96:"$game/confirm.png" \
  --shot 150:"$game/menu.png" --game "$game" >/dev/null 2>"$game/err1"
check "the first run ends cleanly" "[ $? -eq 0 ]"
check "the map and its confirmation were drawn" \
  "head -c 8 '$game/map.png' | grep -q PNG && head -c 8 '$game/confirm.png' | grep -q PNG"
check "the map and the confirmation differ" "! cmp -s '$game/map.png' '$game/confirm.png'"
save3="$game/user_data/story/Story03.dat"
check "the third row saved user_data/story/Story03.dat" "[ -f '$save3' ]"
check "the save stands beside stage 1, on (6, 7)" "[ \"\$(field '$save3' nMapX)\" = 6 ] && [ \"\$(field '$save3' nMapY)\" = 7 ]"
check "the save knows its slot" "[ \"\$(field '$save3' nSaveSlot)\" = 2 ]"
check "the save faces left" "[ \"\$(field '$save3' nMapFacing)\" = 2 ]"
check "no stage file was reported unreadable" "! grep -q '読み込めません' '$game/err1' '$game/Report_Game.txt' 2>/dev/null"

# Run 2. Title: つづきから, the third row (the save list starts on the first).
# Back on the map (no stage under the hero, so nothing opens by itself) the
# menu saves into the fourth row: its list starts on the slot in use, the third.
cat > "$game/keys2.txt" <<'EOF'
40 Down
44 Z
50 Down
54 Down
58 Z
120 X
180 Z
186 Down
198 Z
204 Up
208 Z
214 Escape
EOF
"$bin" --headless --frames 400 --input "$game/keys2.txt" --shot 100:"$game/continued.png" --game "$game" \
  >/dev/null 2>"$game/err2"
check "the second run ends cleanly" "[ $? -eq 0 ]"
save4="$game/user_data/story/Story04.dat"
check "the continued game saved into the fourth row" "[ -f '$save4' ]"
check "the continued game stood on the saved cell" \
  "[ \"\$(field '$save4' nMapX)\" = 6 ] && [ \"\$(field '$save4' nMapY)\" = 7 ]"
check "the continued game still faces left" "[ \"\$(field '$save4' nMapFacing)\" = 2 ]"

finish
