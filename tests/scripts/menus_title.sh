#!/usr/bin/env bash
# Whole-program checks of the title menu: a new story, continuing a save
# (an empty row refuses), the quit entry, and a menu whose entries are
# partly switched off.
. "$(dirname "$0")/../support/script_common.sh"
enable_all_menus

printf '40 Z\n' > "$game/keys.txt"
"$bin" --headless --trace --frames 100 --input "$game/keys.txt" --game "$game" >/dev/null 2>&1
check "はじめから starts the story on the world map" "grep -q 'Scene 0 -> 1' '$game/EC_Game.txt'"

# A save in slot 3; continue: decide on the empty first row refuses, two
# downs and decide load slot 3.
mkdir -p "$game/user_data/story"
printf '{"kind": "story", "record": {"nSaveSlot": 2, "saveTime.wYear": 2024, "saveTime.wMonth": 5, "saveTime.wDay": 1}}' \
  > "$game/story.json"
"$build/qvdata" build "$game/story.json" "$game/user_data/story/Story03.dat" >/dev/null
printf '40 Down\n44 Z\n50 Z\n' > "$game/keys.txt"
"$bin" --headless --trace --frames 140 --input "$game/keys.txt" --game "$game" >/dev/null 2>&1
check "an empty save row is refused" "! grep -q 'Scene 0 ->' '$game/EC_Game.txt'"
printf '40 Down\n44 Z\n50 Z\n60 Down\n62 Down\n66 Z\n' > "$game/keys.txt"
"$bin" --headless --trace --frames 140 --input "$game/keys.txt" --shot 56:"$game/saves.png" --game "$game" >/dev/null 2>&1
check "a used save row continues on the world map" "grep -q 'Scene 0 -> 1' '$game/EC_Game.txt'"
check "the save list was drawn" "head -c 8 '$game/saves.png' | grep -q PNG"

# Cancel in the save list goes back to the menu; the quit entry closes.
printf '40 Down\n44 Z\n50 X\n56 Up\n58 Up\n62 Z\n' > "$game/keys.txt"
out=$("$bin" --headless --digest --frames 100000 --input "$game/keys.txt" --game "$game" 2>/dev/null)
check "しゅうりょう closes the program" "[ $? -eq 0 ] && [ \$(echo \"\$out\" | wc -l) -lt 200 ]"

# Only some entries enabled: the cursor walks over the shown ones only.
"$build/qvdata" dump "$game/data/System.dat" > "$game/sys.json"
python3 - "$game/sys.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
for i, item in enumerate(d["record"]["titleMenu"]):
    item["bEnable"] = 1 if i in (0, 5) else 0
json.dump(d, open(sys.argv[1], "w"), ensure_ascii=False)
PY
"$build/qvdata" build "$game/sys.json" "$game/data/System.dat" >/dev/null
printf '40 Down\n44 Z\n' > "$game/keys.txt"
"$bin" --headless --trace --frames 100 --input "$game/keys.txt" --game "$game" >/dev/null 2>&1
check "with entries 0 and 5 shown, one down reaches the options" "grep -q 'Scene 0 -> 5' '$game/EC_Game.txt'"

finish
