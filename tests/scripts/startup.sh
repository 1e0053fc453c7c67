#!/usr/bin/env bash
# Whole-program checks of the start-up sequence: System.ini, the start-up
# choice, the screen mode rules, the title music in the headless audio output.
. "$(dirname "$0")/../support/script_common.sh"
ini() { printf '%s\nExit\n' "$1" > "$game/System.ini"; }
run() { rm -f "$game/Report_Game.txt"; "$bin" --headless --game "$game" "$@" >"$game/out" 2>"$game/err"; }

# Peak absolute sample of a 16-bit WAV file (after its 44-byte header).
peak() { tail -c +45 "$1" | od -An -v -t d2 | awk '{for(i=1;i<=NF;i++){v=$i<0?-$i:$i; if(v>m)m=v}} END{print m+0}'; }

ini "Direct3D=1
WindowMode=1"
run --frames 240 --audio-out "$game/title.wav"
check "the game starts and ends cleanly" "[ \$? -eq 0 ]"
check "the display lines follow the start report" "grep -q '^Mode : Window$' \"$game/Report_Game.txt\" && grep -q '^Bpp : 32$' \"$game/Report_Game.txt\""
check "the font counters are written at the end" "tail -n 2 \"$game/Report_Game.txt\" | grep -q '^Font16 : '"
check "the title music is heard in the audio output" "[ \$(peak \"$game/title.wav\") -gt 1000 ]"

run --frames 240 --audio-out "$game/again.wav"
check "the audio output is the same on every run" "cmp -s \"$game/title.wav\" \"$game/again.wav\""

rm -f "$game/System.ini"
run --frames 5
check "a missing System.ini is reported and the defaults are used" "[ \$? -eq 0 ] && grep -q 'System.ini の読み込みに失敗しました！' \"$game/Report_Game.txt\""

printf 'Direct3D=1\nWindowMode=1\n' > "$game/System.ini"
run --frames 5
check "a System.ini without Exit counts as unreadable" "grep -q 'System.ini の読み込みに失敗しました！' \"$game/Report_Game.txt\""

ini "Direct3D=1
WindowMode=1
Bpp=16"
run --frames 5
check "a windowed depth unlike the desktop's stops with the window-mode message" \
  "[ \$? -ne 0 ] && grep -q 'ウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい' \"$game/err\""

ini "Direct3D=1
WindowMode=0
Bpp=8"
run --frames 5
check "8 bits under Direct3D stops with the other screen-mode message" \
  "[ \$? -ne 0 ] && grep -q 'System.iniと画面の設定を見直して下さい' \"$game/err\""

# The start-up choice: asked when Direct3D is 2 (a headless run takes the
# dialog's default and remembers it), not asked once the player said so.
ini "Direct3D=2
WindowMode=1"
rm -f "$game/user_data/Boot.dat"
run --frames 5
check "the start-up dialog's choice is saved in Boot.dat" "[ \$? -eq 0 ] && [ -s \"$game/user_data/Boot.dat\" ]"
printf '# abort the start-up dialog\n3 Escape\n' > "$game/abort.txt"
rm -f "$game/user_data/Boot.dat"
run --frames 50 --input "$game/abort.txt"
check "aborting the start-up dialog ends the program quietly" "[ \$? -eq 0 ] && [ ! -e \"$game/user_data/Boot.dat\" ]"

run --frames 5 no-such-stage.stg4
check "a command-line stage that does not exist is reported and the title follows" \
  "[ \$? -eq 0 ] && grep -q '「no-such-stage.stg4」の読み込みに失敗しました！' \"$game/Report_Game.txt\""

finish
