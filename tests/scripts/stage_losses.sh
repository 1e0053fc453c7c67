#!/usr/bin/env bash
# Every demo stage can be lost: an attempt in free play with the keys of
# tests/fixtures/losses/<stage>.keys ends in the hero's death by something
# of the stage (a pit, lava, spikes, a foe, a squeeze, the clock). By the
# frame given below the life is gone: the stage has started again with one
# life less and the hero whole. Stage files with their own start (the second
# parts) are played directly, as the free-play list offers them.
#
# The keys are timed to the frame, like the replays that clear the stages:
# a change to the rules of play may move the death; the check says so.
. "$(dirname "$0")/../support/script_common.sh"
fixtures="$support/../fixtures/losses"
json() { python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print($2)" "$1"; }

# stage  frame by which the first life is lost
while read -r name frame; do
  keys="$fixtures/$name.keys"
  check "$name: the keys are there" "[ -f '$keys' ]" || continue
  "$bin" --headless --frames "$frame" --input "$keys" --game "$game" --free "data/stg4/$name.stg4_576" \
    --state 60:"$game/$name-start.json" --state "$frame":"$game/$name-end.json" >/dev/null 2>&1
  check "$name: the attempt runs" "[ -f '$game/$name-end.json' ] && [ -f '$game/$name-start.json' ]" || continue
  start=$(json "$game/$name-start.json" 'd["lives"]')
  got=$(json "$game/$name-end.json" 'd["scene"], d["lives"], d["hero"]["hp"] > 0')
  check "$name: by frame $frame a life is lost and the stage starts again (scene 4, $((start - 1)) lives; got $got)" \
    "[ '$got' = '4 $((start - 1)) True' ]"
done <<'TABLE'
meadow 700
forest 2100
cave-1 900
cave-2 1450
volcano 480
castle-1 700
c01-1 1800
c02-1 360
castle-2 1400
c03-1 1300
ice 900
garden 5700
TABLE
finish
