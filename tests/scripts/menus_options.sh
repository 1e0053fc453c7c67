#!/usr/bin/env bash
# Whole-program checks of the options scene: title -> options, the volume
# raised by one, back to the title; "Option.dat" holds the new volume. A
# cancelled edit leaves the value as it was.
. "$(dirname "$0")/../support/script_common.sh"
enable_all_menus

# Title: the cursor starts on entry 0; five downs reach "オプション" (every
# entry is enabled by default). Options: two downs reach the volume.
cat > "$game/keys.txt" <<'KEYS'
40 Down
42 Down
44 Down
46 Down
48 Down
52 Z
110 Down
112 Down
116 Z
120 Up
124 Z
130 X
KEYS
"$bin" --headless --trace --frames 200 --input "$game/keys.txt" --game "$game" >/dev/null 2>"$game/err"
check "the run ends normally" "[ $? -eq 0 ]"
check "title -> options -> title" "grep -q 'Scene 0 -> 5' '$game/EC_Game.txt' && grep -q 'Scene 5 -> 0' '$game/EC_Game.txt'"
"$build/qvdata" dump "$game/user_data/Option.dat" > "$game/opt.json" 2>/dev/null
check "Option.dat holds volume 8 (7 raised once)" "grep -q '\"nSeVolume\": 8' '$game/opt.json'"

# Volume up three times, then cancel: the value shown before the edit stays.
cat > "$game/keys2.txt" <<'KEYS'
40 Down
42 Down
44 Down
46 Down
48 Down
52 Z
110 Down
112 Down
116 Z
120 Up
122 Up
124 Up
128 X
134 X
KEYS
"$bin" --headless --trace --frames 200 --input "$game/keys2.txt" --game "$game" >/dev/null 2>"$game/err2"
"$build/qvdata" dump "$game/user_data/Option.dat" > "$game/opt2.json" 2>/dev/null
check "a cancelled edit keeps volume 8" "grep -q '\"nSeVolume\": 8' '$game/opt2.json'"
check "the second run also went back to the title" "grep -q 'Scene 5 -> 0' '$game/EC_Game.txt'"

finish
