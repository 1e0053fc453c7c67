#!/usr/bin/env bash
# What the player sees of the demo's stages, played headless as test plays
# with keys: the HUD with Elder Moss speaking beside his portrait (meadow),
# the dark cave seen through the hero's view (cave-1), Pip turning round in
# her character effect and then speaking with her portrait (forest). The
# digest line of each shot frame must equal the one recorded in
# stage_presentation_shots.expected.
#
# After a change meant to alter these pictures, record the new lines and
# rewrite the pictures of docs/stage/ with:
#   tests/scripts/stage_presentation_shots.sh build/quorvel build --record
. "$(dirname "$0")/../support/script_common.sh"
expected="$(dirname "$0")/stage_presentation_shots.expected"
docs="$(cd "$(dirname "$0")/../.." && pwd)/docs/stage"

# name, stage file, shot frame, held keys
shots=(
  "meadow_message_portrait meadow 60 1-30 Right"
  "cave_hero_view cave-1 60 -"
  "forest_chara_effect forest 97 1-110 Right"
  "forest_portrait forest 150 1-110 Right"
)

: > "$game/shots"
for s in "${shots[@]}"; do
  read -r name stage frame keys <<< "$s"
  if [ "$keys" = "-" ]; then : > "$game/$name.keys"; else echo "$keys" > "$game/$name.keys"; fi
  line=$("$bin" --headless --digest --frames "$frame" --input "$game/$name.keys" --shot "$frame:$game/$name.png" \
           --game "$game" "data/stg4/$stage.stg4_576" 2>/dev/null | grep -m1 "^frame $frame ")
  echo "$name $line" >> "$game/shots"
  check "$name: frame $frame was drawn" "[ -s '$game/$name.png' ]"
done

if [ "${3:-}" = "--record" ]; then
  cp "$game/shots" "$expected"
  mkdir -p "$docs"
  for s in "${shots[@]}"; do
    read -r name _ <<< "$s"
    cp "$game/$name.png" "$docs/$name.png"
  done
  echo "recorded $(wc -l < "$expected") shots in $expected and $docs"
  finish
fi

first=$(diff <(cat "$expected") "$game/shots" | grep -m1 '^[<>]' || true)
check "every shot equals the recorded one${first:+ (first difference: $first)}" "[ -z \"$first\" ]"
finish
