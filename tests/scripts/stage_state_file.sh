#!/usr/bin/env bash
# A demo stage played headless for 600 frames, twice: the state file written
# after frame 600 holds the scene's and the stage's fields, and both runs
# give the same digests and the same state file.
. "$(dirname "$0")/../support/script_common.sh"
stage=data/stg4/meadow.stg4_576

for run in 1 2; do
  "$bin" --headless --digest --frames 600 --state 600:"$game/s$run.json" --state 5:"$game/early$run.json" \
    --game "$game" "$stage" > "$game/digest$run" 2>/dev/null
  check "run $run ends normally" "[ $? -eq 0 ]"
done
check "both runs give the same digests" "cmp -s '$game/digest1' '$game/digest2'"
check "both runs write the same state file" "cmp -s '$game/s1.json' '$game/s2.json'"
check "the digest lines of play carry the play-frame counter and the state hash" \
  "grep -q '^frame 600 back [0-9a-f]\{16\} play [0-9]* [0-9a-f]\{16\}\$' '$game/digest1'"

python3 - "$game/s1.json" "$game/early1.json" > "$game/fields" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
early = json.load(open(sys.argv[2]))
need = ["frame", "scene", "state", "substate", "substeps", "time_left", "play_frames", "score", "lives",
        "end_request", "seed", "vars", "hero", "charas"]
chara = ["serial", "kind", "data", "x", "y", "w", "h", "vx", "vy", "ax", "ay", "kx", "ky", "hp", "sp", "dir",
         "flying", "alive", "awake", "riding", "contacts", "air", "anime"]
missing = [k for k in need if k not in s] + [k for k in chara if k not in s["hero"]]
missing += ["chara." + k for c in s["charas"] for k in chara if k not in c]
print("missing", " ".join(missing) if missing else "none")
print("frame", s["frame"], "scene", s["scene"], "state", s["state"])
print("hero", s["hero"]["kind"], "charas", len(s["charas"]), "vars", len(s["vars"]))
print("early", early["frame"], early["scene"], early["state"])
PY
check "the state file has every field" "grep -q '^missing none$' '$game/fields'"
check "after frame 600 the stage plays (scene 4, state 2)" "grep -q '^frame 600 scene 4 state 2$' '$game/fields'"
check "the hero and the placed characters are listed" \
  "grep -q '^hero hero charas [1-9][0-9]* vars 255$' '$game/fields'"
check "the state after frame 5 is the fade-in" "grep -q '^early 5 4 0$' '$game/fields'"

# A frame inside a wait has its state file too: walking right in free play,
# the hero meets Elder Moss, whose greeting holds the game until Z.
echo '100-400 Right' > "$game/walk.txt"
"$bin" --headless --frames 400 --input "$game/walk.txt" --state 300:"$game/wait.json" --game "$game" \
  --free "$stage" >/dev/null 2>&1
check "a state file is written for a frame inside a message's wait" \
  "python3 -c \"import json,sys; d=json.load(open(sys.argv[1])); sys.exit(not (d['frame'] == 300 and 0 < d['play_frames'] < 100 and any(m['text'].startswith('長老モス') for m in d['presentation']['display'])))\" '$game/wait.json'"
finish
