#!/usr/bin/env bash
# The frames of one scripted walk through the menus, compared with the frame
# digests recorded in menu_digests.expected: title -> new story -> world map
# -> its menu -> back to the title -> challenge list (cursor, ranking overlay)
# -> title -> options (the volume raised once) -> title. A change that only
# moves code around must leave every frame as it was.
#
# After a change that is meant to alter what the menus show, record the new
# frames with:  tests/scripts/menu_digests.sh build/quorvel build --record
. "$(dirname "$0")/../support/script_common.sh"
enable_all_menus
expected="$(dirname "$0")/menu_digests.expected"

cat > "$game/keys.txt" <<'KEYS'
# Title: はじめから.
40 Z
# World map: cancel opens its menu; three downs reach タイトルへ戻る, decide,
# up to the first answer, decide.
150 X
230 Down
234 Down
238 Down
242 Z
250 Up
254 Z
# Title (on はじめから): two downs reach チャレンジ.
330 Down
334 Down
338 Z
# Challenge list: down, the ranking overlay on and off, back.
420 Down
426 C
434 C
440 X
# Title (on チャレンジ): three downs reach オプション.
520 Down
524 Down
528 Down
532 Z
# Options: two downs reach the volume; raise it once and keep it; back.
610 Down
614 Down
618 Z
622 Up
626 Z
632 X
KEYS

"$bin" --headless --trace --digest --frames 720 --input "$game/keys.txt" --game "$game" >"$game/digests" 2>"$game/err"
check "the run ends normally" "[ $? -eq 0 ]"
# The map and its menu trace no hand-over; the title's return from them does.
check "the walk visits the world map, the challenge list and the options" \
  "grep -q 'Scene 0 -> 1' '$game/EC_Game.txt' && grep -q 'Scene 0 -> 3' '$game/EC_Game.txt' && \
   grep -q 'Scene 3 -> 0' '$game/EC_Game.txt' && grep -q 'Scene 0 -> 5' '$game/EC_Game.txt' && \
   grep -q 'Scene 5 -> 0' '$game/EC_Game.txt'"

if [ "${3:-}" = "--record" ]; then
  cp "$game/digests" "$expected"
  echo "recorded $(wc -l < "$expected") frames in $expected"
  finish
fi

check "one digest line per frame" "[ \$(wc -l < '$game/digests') -eq 720 ]"
first=$(diff <(cat "$expected") "$game/digests" | grep -m1 '^[<>]' || true)
check "every frame equals the recorded one${first:+ (first difference: $first)}" "[ -z \"$first\" ]"

finish
