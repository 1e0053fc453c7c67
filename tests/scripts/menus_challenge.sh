#!/usr/bin/env bash
# Whole-program checks of the challenge list: title -> challenge list ->
# back; the progress file is made on the way in; a row whose stage file is
# missing refuses with the message and stays; a row with its stage starts it.
. "$(dirname "$0")/../support/script_common.sh"
enable_all_menus
rm -f "$game"/data/stg4/c*-1.stg4_*

# Title: two downs reach "チャレンジ"; in the list, decide on row 1 (its
# stage is missing), then cancel back to the title.
cat > "$game/keys.txt" <<'KEYS'
40 Down
42 Down
46 Z
110 Z
130 X
KEYS
"$bin" --headless --trace --frames 200 --input "$game/keys.txt" --game "$game" >/dev/null 2>"$game/err"
check "the run ends normally" "[ $? -eq 0 ]"
check "title -> challenge list -> title" "grep -q 'Scene 0 -> 3' '$game/EC_Game.txt' && grep -q 'Scene 3 -> 0' '$game/EC_Game.txt'"
check "the challenge progress file was made" "[ -s '$game/user_data/challenge/Challenge.dat' ]"
check "a missing stage is told" "grep -q 'c01-1.stg4 が読み込めません' '$game/err'"
check "a missing stage does not start" "! grep -q 'Scene 3 -> 4' '$game/EC_Game.txt'"

# With the first challenge stage in place, decide starts it.
cat > "$game/stage.json" <<'JSON'
{"kind": "stage", "stage": {"nWidth": 20, "nHeight": 15, "strName": "c01",
  "paletteBlocks": [{}, {"strName": "ground", "nGraphic": 3}],
  "paletteCharas": [{}, {"strName": "hero", "bComputer": 0, "nGraphic": 1, "nMaxHP": 30}],
  "map": ["....................", ".@..................", "####################"],
  "legend": [{"char": "#", "block": 1}, {"char": "@", "chara": 1}]}}
JSON
mkdir -p "$game/data/stg4"
"$build/qvdata" build "$game/stage.json" "$game/data/stg4/c01-1.stg4_576" >/dev/null
cat > "$game/keys2.txt" <<'KEYS'
40 Down
42 Down
46 Z
110 Z
KEYS
"$bin" --headless --trace --frames 160 --input "$game/keys2.txt" --game "$game" >/dev/null 2>"$game/err2"
check "decide on a row with its stage goes to the stage" "grep -q 'Scene 3 -> 4' '$game/EC_Game.txt'"

finish
