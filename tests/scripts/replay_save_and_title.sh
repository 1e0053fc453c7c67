#!/usr/bin/env bash
# A replay saved with F1 during play is offered by the title's replay entry
# and plays back as the attempt played; the save dialog proposes the next
# free name, and a name that exists is written over only when the question
# is answered yes (--answer), also when all 81 proposed names are taken.
. "$(dirname "$0")/../support/script_common.sh"
enable_all_menus
compare="$support/replay_digest.py"
rpl="$game/user_data/rpl4"
stage=data/stg4/meadow.stg4_576

# Free play: walk and jump, then F1 at 200 and Enter in the dialog.
cat > "$game/attempt.txt" <<'EOF'
100-190 Right
120-126 Z
150-153 X
200 F1
206 Return
EOF
"$bin" --headless --digest --frames 230 --input "$game/attempt.txt" --game "$game" --free "$stage" \
  > "$game/live" 2>"$game/err"
check "F1 and Enter save the attempt as meadow_00" "[ -f '$rpl/meadow_00.rpl4_576' ]"
"$bin" --headless --frames 230 --input "$game/attempt.txt" --game "$game" --free "$stage" >/dev/null 2>"$game/err"
check "the next save proposes meadow_01 and asks nothing" \
  "[ -f '$rpl/meadow_01.rpl4_576' ] && ! grep -q 上書き '$game/err'"

# The title's replay entry (four downs, decide) lists the replays newest
# first: one down takes meadow_00.
touch -d '2020-01-01' "$rpl/meadow_00.rpl4_576"
"$qvdata" dump "$rpl/meadow_00.rpl4_576" > "$game/replay.json"
frames=$(python3 "$compare" frames "$game/replay.json")
# Elder Moss's greeting waits for the viewer's key: Z now and then.
{
  printf '40 Down\n42 Down\n44 Down\n46 Down\n50 Z\n60 Down\n64 Z\n'
  for f in $(seq 200 12 $((frames + 400))); do echo "$f Z"; done
} > "$game/title.txt"
"$bin" --headless --digest --frames $((frames + 400)) --input "$game/title.txt" --game "$game" > "$game/title" 2>"$game/err"
result=$(python3 "$compare" compare "$game/live" 200 "$game/title" "$frames")
check "the title's replay entry plays the $frames frames as the attempt played them: $result" "[ '$result' = same ]"

# Every proposed name taken: the dialog proposes meadow_88 and asks. "no"
# keeps the dialog (Escape then cancels); nothing is written over.
for i in 0 1 2 3 4 5 6 7 8; do
  for j in 0 1 2 3 4 5 6 7 8; do echo mine > "$rpl/meadow_$i$j.rpl4_576"; done
done
printf '100-190 Right\n200 F1\n206 Return\n212 Escape\n' > "$game/again.txt"
"$bin" --headless --frames 240 --answer no --input "$game/again.txt" --game "$game" --free "$stage" >/dev/null 2>"$game/err"
check "all 81 names taken: the dialog asks about meadow_88" "grep -q 'meadow_88.rpl4_576 は既に存在します' '$game/err'"
check "answered no, every file stays as it was" \
  "[ \$(cat '$rpl'/meadow_*.rpl4_576 | grep -c '^mine\$') -eq 81 ] && [ \$(ls '$rpl' | wc -l) -eq 81 ]"
"$bin" --headless --frames 240 --answer yes --input "$game/again.txt" --game "$game" --free "$stage" >/dev/null 2>"$game/err"
check "answered yes, meadow_88 becomes the replay" \
  "'$qvdata' dump '$rpl/meadow_88.rpl4_576' >/dev/null 2>&1 && grep -q '^mine\$' '$rpl/meadow_87.rpl4_576'"
finish
