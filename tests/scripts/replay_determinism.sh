#!/usr/bin/env bash
# Every demo stage played as free play with keys that move, jump, attack,
# pause and resume with a button held, and retry once; the attempt after the
# retry is saved with F1 through the save dialog (Enter takes the proposed
# name). The replay is then played back headless twice: both playbacks give
# the same digests, and the state hash of each play frame equals the live
# attempt's, from the first play frame to the last; after the recording's
# last frame the stage starts again. The replay file also comes back byte
# for byte through qvdata's JSON form.
. "$(dirname "$0")/../support/script_common.sh"
compare="$support/replay_digest.py"

# Host frames: the stage plays from frame 91 on (fade-in and banner). The
# retry at 120-128 starts the attempt that F1 saves at 430.
cat > "$game/keys.txt" <<'EOF'
100-115 Right
120 Space
122 Down
124 Z
220-300 Right
235-240 Z
250-262 Z+Right
270 X
280-283 X
310 Space
318-340 X
330-360 Right
345-352 Z
365-390 Left
375 X
395-425 Right
400-410 Z
415-418 X
430 F1
436 Return
EOF
at=430

for file in $(ls "$game/data/stg4" | grep '\.stg4_[0-9][0-9][0-9]$' | sort); do
  name=${file%%.*}
  rm -f "$game"/user_data/rpl4/*
  "$bin" --headless --digest --frames 460 --input "$game/keys.txt" --game "$game" --free "data/stg4/$file" \
    > "$game/live" 2>/dev/null
  # The proposed name comes from the stage key (c01-1 is the first part of c01).
  saved=$(ls "$game/user_data/rpl4")
  check "$name: F1 and Enter saved the attempt under the proposed name ($saved)" \
    "[ '$saved' = '${name%-1}_00.rpl4_576' ]"
  [ -n "$saved" ] || continue
  replay="user_data/rpl4/$saved"
  "$qvdata" dump "$game/$replay" > "$game/replay.json"
  "$qvdata" build "$game/replay.json" "$game/rebuilt" >/dev/null
  check "$name: qvdata dump and build give the recorded replay back byte for byte" "cmp -s '$game/$replay' '$game/rebuilt'"
  frames=$(python3 "$compare" frames "$game/replay.json")
  limit=$((frames + 120))
  # A message that waits for the key waits for the viewer's key in a
  # playback too: Z is tapped now and then (the recording alone moves the hero).
  for f in $(seq 100 12 $((limit + 400))); do echo "$f Z"; done > "$game/viewer.txt"
  for run in 1 2; do
    "$bin" --headless --digest --frames $((limit + 400)) --input "$game/viewer.txt" --game "$game" --replay "$replay" \
      > "$game/play$run" 2>/dev/null
  done
  check "$name: two playbacks give the same digests" "cmp -s '$game/play1' '$game/play2'"
  result=$(python3 "$compare" compare "$game/live" $at "$game/play1" "$frames")
  check "$name: the $frames play frames of the replay are those of the attempt: $result" \
    "[ '$result' = same ]"
done
finish
