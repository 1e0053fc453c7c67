#!/usr/bin/env bash
# The seed corpus of fuzz_stage_play: every stage file of a built game
# (GAME/data/stg4/*.stg4_NNN), each with a few play scripts appended as the
# target reads them (see stage_play_input.h): the script, then its length in
# two bytes.   usage: fuzz/make_stage_seeds.sh GAME OUT
set -eu
game=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
# Each script: a seed of four bytes, then runs of three bytes (directions in
# the low four bits and the run's length less one in the high four, then the
# buttons, low byte first).
scripts=(
  # walk right, jumping now and then, one attack
  '\x01\x00\x00\x00\xf2\x00\x00\x72\x01\x00\xf2\x00\x00\x32\x02\x00\xf2\x00\x00\xf2\x01\x00'
  # left, jump, every button alone, up, down, all buttons at once
  '\x2a\x00\x00\x00\xf1\x00\x00\x71\x01\x00\xf0\x02\x00\xf4\x04\x00\xf8\x08\x00\x30\x0f\x00'
  # nothing held
  ''
)
count=0
for stage in "$game"/data/stg4/*.stg4_[0-9][0-9][0-9]; do
  [ -f "$stage" ] || continue
  name=$(basename "${stage%%.*}")
  for i in "${!scripts[@]}"; do
    script=${scripts[$i]}
    length=$(printf "$script" | wc -c)
    {
      cat "$stage"
      printf "$script"
      printf "\\x$(printf %02x $((length & 255)))\\x$(printf %02x $((length >> 8)))"
    } > "$out/$name-$i"
    count=$((count + 1))
  done
done
echo "$count seeds in $out"
