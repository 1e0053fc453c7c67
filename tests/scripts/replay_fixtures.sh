#!/usr/bin/env bash
# Replays kept in tests/fixtures/replays/, each an attempt that clears a demo
# stage, played back headless from a fresh copy of the demo game. The
# recording's last play frame is the clear: the result screen shows (scene 4,
# state 4, end request 1) with the score and the lives written below, and
# after it the replay starts again from the stage's beginning with the play
# record it started from. Only the outcome is held fixed, not the state
# hashes: a change to the rules of play that moves the outcome shows here,
# and the values below are then updated knowingly (or the fixture made
# again, see tests/fixtures/replays/README.md).
. "$(dirname "$0")/../support/script_common.sh"
compare="$support/replay_digest.py"
fixtures="$support/../fixtures/replays"

# A check the stage's further checks stand on: when it fails they are left out.
must() { check "$1" "$2"; eval "$2"; }
json() { python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print($2)" "$1"; }

# A third argument names the one stage to check (the test suite runs each
# stage as a test of its own); without it every stage is checked.
only="${3:-}"
only_found=0

# stage  score at the clear  lives at the clear  [margin: host frames beyond the
# recording's play frames for the waits, the result screen and the second loop's
# start; 450 when not given]
while read -r name score lives margin; do
  [ -z "$only" ] || [ "$name" = "$only" ] || continue
  only_found=1
  file="$fixtures/${name}_clear.rpl4_576"
  must "$name: the fixture is there" "[ -f '$file' ]" || continue
  mkdir -p "$game/user_data/rpl4"
  cp "$file" "$game/user_data/rpl4/"
  replay="user_data/rpl4/${name}_clear.rpl4_576"
  "$qvdata" dump "$game/$replay" > "$game/$name.json"
  frames=$(python3 "$compare" frames "$game/$name.json")
  # The stage's start, the waits for the viewer's key, the result screen and
  # the start of the second loop all fit in the margin.
  limit=$((frames + ${margin:-450}))
  # A message that waits for the key waits for the viewer's: Z now and then
  # (it also ends the result screen; the recording alone moves the hero).
  for f in $(seq 100 12 $limit); do echo "$f Z"; done > "$game/viewer.txt"
  run() {
    "$bin" --headless --input "$game/viewer.txt" --game "$game" --replay "$replay" "$@" 2>/dev/null
  }
  run --frames $limit --digest --state $limit:"$game/again.json" > "$game/$name.digest"
  at=$(python3 "$compare" reached "$game/$name.digest" "$frames")
  must "$name: the first loop plays the recording's $frames play frames (play frame $frames at host frame $at)" \
    "[ '$at' != none ]" || continue
  run --frames $((at + 1)) --state $((at + 1)):"$game/clear.json" >/dev/null
  check "$name: the attempt ends in the clear (scene, state, end request: 4 4 1)" \
    "[ \"\$(json '$game/clear.json' 'd[\"scene\"], d[\"state\"], d[\"end_request\"]')\" = '4 4 1' ]"
  check "$name: the clear with the recording's last frame (play frames $frames)" \
    "[ \"\$(json '$game/clear.json' 'd[\"play_frames\"]')\" = '$frames' ]"
  got=$(json "$game/clear.json" 'd["score"], d["lives"]')
  check "$name: score and lives at the clear are $score $lives (got $got)" "[ '$got' = '$score $lives' ]"
  result=$(python3 "$compare" again "$game/$name.digest" 60)
  check "$name: after the result screen the replay starts again from the beginning: $result" "[ '$result' = same ]"
  start=$(python3 -c "import json,sys; r=json.load(open(sys.argv[1]))['progress']; print(r['nLives'])" \
    "$game/$name.json" 2>/dev/null)
  check "$name: the second loop plays on with the lives it started with ($start)" \
    "[ \"\$(json '$game/again.json' 'd[\"scene\"], d[\"state\"], d[\"lives\"]')\" = '4 2 $start' ]"
done <<'EOF'
meadow 920 4
garden 1610 4
ice 30 4
forest 130 4
cave-1 150 4
cave-2 0 4
volcano 1160 4
castle-1 1300 4
c01-1 1260 4
c02-1 40 4
castle-2 8000 5 700
c03-1 5000 5
EOF
[ -z "$only" ] || check "$only: the stage has a row of expected values here" "[ $only_found = 1 ]"
finish
