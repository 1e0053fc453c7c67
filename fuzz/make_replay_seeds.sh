#!/usr/bin/env bash
# The seed corpus of fuzz_replay_play: the replays of tests/fixtures/replays
# and one short attempt at every stage of the demo game, recorded headless by
# the runtime of the build tree BUILD (F1 in the input script, Enter in the
# save dialog).   usage: fuzz/make_replay_seeds.sh BUILD OUT
set -eu
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
game=$(mktemp -d)
trap 'rm -rf "$game"' EXIT
"$source/tests/support/make_test_game.sh" "$build" "$game"
cp "$source"/tests/fixtures/replays/*.rpl4_* "$out"/ 2>/dev/null || true
printf '100-160 Right\n120-126 Z\n140 X\n150-170 Left\n180 F1\n186 Return\n' > "$game/keys.txt"
for file in $(ls "$game/data/stg4" | grep '\.stg4_[0-9][0-9][0-9]$'); do
  rm -f "$game"/user_data/rpl4/*
  "$build/quorvel" --headless --frames 200 --input "$game/keys.txt" --game "$game" --free "data/stg4/$file" \
    >/dev/null 2>&1
  for r in "$game"/user_data/rpl4/*; do [ -f "$r" ] && cp "$r" "$out/${file%%.*}.rpl4_576"; done
done
ls "$out" | wc -l
