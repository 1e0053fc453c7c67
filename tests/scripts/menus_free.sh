#!/usr/bin/env bash
# Whole-program checks of free play and replays from the title: --free and
# --replay start the stage at once; the title's free-play entry opens the
# stage file dialog, whose keys pick a file; a file that does not load keeps
# the title.
. "$(dirname "$0")/../support/script_common.sh"
enable_all_menus

cat > "$game/stage.json" <<'JSON'
{"kind": "stage", "stage": {"nWidth": 20, "nHeight": 15, "strName": "meadow",
  "paletteBlocks": [{}, {"strName": "ground", "nGraphic": 3}],
  "paletteCharas": [{}, {"strName": "hero", "bComputer": 0, "nGraphic": 1, "nMaxHP": 30}],
  "map": ["....................", ".@..................", "####################"],
  "legend": [{"char": "#", "block": 1}, {"char": "@", "chara": 1}]}}
JSON
mkdir -p "$game/data/stg4" "$game/elsewhere"
"$build/qvdata" build "$game/stage.json" "$game/elsewhere/meadow.stg4_576" >/dev/null

"$bin" --headless --trace --frames 40 --free "$game/elsewhere/meadow.stg4_576" --game "$game" >/dev/null 2>"$game/err"
check "--free starts the stage scene at once" "[ $? -eq 0 ] && grep -q 'Scene -> 4 (--free)' '$game/EC_Game.txt'"

"$bin" --headless --trace --frames 40 --free "$game/elsewhere/missing.stg4_576" --game "$game" >/dev/null 2>"$game/err"
check "--free with a missing file is told and keeps the title" \
  "[ $? -eq 0 ] && grep -q 'missing.stg4 が読み込めません' '$game/err' && ! grep -q 'Scene -> 4' '$game/EC_Game.txt'"

# A replay of that stage, built from its JSON form.
python3 - "$game/stage.json" "$game/replay.json" <<'PY'
import json, sys
stage = json.load(open(sys.argv[1]))["stage"]
json.dump({"kind": "replay", "stage": stage,
           "recording": {"nSeed": 7, "dirValues": [0, 2], "buttonValues": [0], "dirLengths": [10, 20],
                         "buttonLengths": [30]},
           "progress": {"strStageKey": "data\\stg4\\meadow."}}, open(sys.argv[2], "w"), ensure_ascii=False)
PY
mkdir -p "$game/user_data/rpl4"
"$build/qvdata" build "$game/replay.json" "$game/user_data/rpl4/meadow_00.rpl4_576" >/dev/null
"$bin" --headless --trace --frames 40 --replay "$game/user_data/rpl4/meadow_00.rpl4_576" --game "$game" >/dev/null 2>"$game/err"
check "--replay starts the stage scene at once" "[ $? -eq 0 ] && grep -q 'Scene -> 4 (--replay)' '$game/EC_Game.txt'"

head -c 100 "$game/user_data/rpl4/meadow_00.rpl4_576" > "$game/user_data/rpl4/broken.rpl4_576"
"$bin" --headless --trace --frames 40 --replay "$game/user_data/rpl4/broken.rpl4_576" --game "$game" >/dev/null 2>"$game/err"
check "a damaged replay is told and keeps the title" \
  "[ $? -eq 0 ] && grep -q 'broken.rpl4_576 が読み込めません' '$game/Report_Game.txt' && ! grep -q 'Scene -> 4' '$game/EC_Game.txt'"

# The title's free-play entry: three downs, decide; the dialog lists the
# stage folder with its stage files and replays by name; one down and decide
# take the stage, decide on the first row the replay, which plays back (its
# seed is the replay's).
cp "$game/elsewhere/meadow.stg4_576" "$game/data/stg4/"
cp "$game/user_data/rpl4/meadow_00.rpl4_576" "$game/data/stg4/aaa.rpl4_576"
cat > "$game/keys.txt" <<'KEYS'
40 Down
42 Down
44 Down
48 Z
58 Down
62 Z
KEYS
"$bin" --headless --trace --frames 120 --input "$game/keys.txt" --shot 56:"$game/dialog.png" --state 120:"$game/free.json" \
  --game "$game" >/dev/null 2>"$game/err"
check "the stage file dialog picks a stage and free play starts" "[ $? -eq 0 ] && grep -q 'Scene 0 -> 4' '$game/EC_Game.txt'"
check "the dialog was drawn" "head -c 8 '$game/dialog.png' | grep -q PNG"
check "free play of the stage has a seed of its own" "grep -q '\"scene\":4' '$game/free.json' && ! grep -q '\"seed\":7,' '$game/free.json'"
printf '40 Down\n42 Down\n44 Down\n48 Z\n60 Z\n' > "$game/keys4.txt"
"$bin" --headless --trace --frames 120 --input "$game/keys4.txt" --state 120:"$game/replay.json" --game "$game" >/dev/null 2>"$game/err"
check "a replay chosen in the stage file dialog plays back" "[ $? -eq 0 ] && grep -q '\"scene\":4.*\"seed\":7,' '$game/replay.json'"

# The same with X in the dialog: the title stays.
printf '40 Down\n42 Down\n44 Down\n48 Z\n60 X\n' > "$game/keys2.txt"
"$bin" --headless --trace --frames 120 --input "$game/keys2.txt" --game "$game" >/dev/null 2>"$game/err"
check "cancelling the dialog keeps the title" "[ $? -eq 0 ] && ! grep -q 'Scene 0 -> 4' '$game/EC_Game.txt'"

# The title's replay entry: four downs, decide; the replay dialog lists
# user_data/rpl4 (the damaged file made above is newer, so one down picks the
# good one).
touch -d '2020-01-01' "$game/user_data/rpl4/meadow_00.rpl4_576"
printf '40 Down\n42 Down\n44 Down\n46 Down\n50 Z\n60 Down\n64 Z\n' > "$game/keys3.txt"
"$bin" --headless --trace --frames 120 --input "$game/keys3.txt" --game "$game" >/dev/null 2>&1
check "the replay dialog loads a replay and the stage follows" "[ $? -eq 0 ] && grep -q 'Scene 0 -> 4' '$game/EC_Game.txt'"

finish
