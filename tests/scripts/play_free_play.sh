#!/usr/bin/env bash
# Whole-program checks of free play started from the command line: a stage
# anywhere the player names it, a name with no stage, a stage without hero.
. "$(dirname "$0")/../support/script_common.sh"
other=$(mktemp -d)
trap 'rm -rf "$game" "$other"' EXIT

stage() {  # stage NAME HERO(0/1) DEST
  local chara='{"strName": "hero", "bComputer": 0, "nGraphic": 1}'
  [ "$2" = 1 ] || chara='{"strName": "enemy", "nGraphic": 16}'
  printf '{"kind": "stage", "stage": {"nWidth": 20, "nHeight": 15, "strName": "%s",
    "paletteBlocks": [{}, {"nGraphic": 3}], "paletteCharas": [{}, %s],
    "map": ["....................", ".@..................", "####################"],
    "legend": [{"char": "#", "block": 1}, {"char": "@", "chara": 1}]}}' "$1" "$chara" > "$other/s.json"
  "$build/qvdata" build "$other/s.json" "$3" >/dev/null
}
stage away 1 "$other/away-1.stg4_576"
stage nohero 0 "$other/nohero.stg4_576"

"$bin" --headless --frames 40 --game "$game" "$other/away-1.stg4_003" >/dev/null 2>"$game/err"
rc=$?
check "a stage outside the game folder plays (its newest revision)" \
  "[ $rc -eq 0 ] && ! grep -q 'エラー\|読み込' \"$game/Report_Game.txt\""

"$bin" --headless --frames 20 --game "$game" "$other/missing.stg4_576" >/dev/null 2>&1
rc=$?
check "a name with no stage is reported and the title follows" \
  "[ $rc -eq 0 ] && grep -q '「$other/missing.stg4_576」の読み込みに失敗しました！' \"$game/Report_Game.txt\""

"$bin" --headless --frames 20 --game "$game" "$other/nohero.stg4_576" >/dev/null 2>&1
check "a stage without a hero says so" \
  "grep -q '主人公が配置されていないのでプレイできません！' \"$game/Report_Game.txt\""

finish
