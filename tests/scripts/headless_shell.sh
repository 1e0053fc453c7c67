#!/usr/bin/env bash
# Whole-program checks of the shell: the close paths, the single instance,
# the command line's refusals.
. "$(dirname "$0")/../support/script_common.sh"

"$bin" --headless --frames 120 --game "$game" >/dev/null 2>"$game/err"
check "--frames ends the run with exit code 0" "[ $? -eq 0 ]"
check "the report log begins with the version" "[ \"\$(head -n1 "$game/Report_Game.txt")\" = 'App : ver 576' ]"

printf '# close at frame 30\n30 Escape\n' > "$game/esc.txt"
out=$("$bin" --headless --frames 100000 --digest --input "$game/esc.txt" --game "$game" 2>/dev/null)
check "Escape in the input script closes the run" "[ $? -eq 0 ] && [ \$(echo \"\$out\" | wc -l) -lt 200 ]"

rm -f "$game/Report_Game.txt"
"$bin" --headless --frames 1000000000 --game "$game" >/dev/null 2>&1 &
first=$!
# The display lines come after the instance lock: once they are in the first
# copy's report, the lock is held.
for _ in $(seq 300); do
  grep -q '^Mode :' "$game/Report_Game.txt" 2>/dev/null && break
  sleep 0.1
done
"$bin" --headless --frames 10 --game "$game" >/dev/null 2>"$game/err2"
rc=$?
kill $first 2>/dev/null; wait $first 2>/dev/null
check "a second copy is refused" "[ $rc -eq 0 ] && grep -q '既に起動しています' \"$game/err2\""

"$bin" --bogus >/dev/null 2>"$game/err3"
check "an unknown option exits with 2 and says why" "[ $? -eq 2 ] && grep -q 'unknown option --bogus' \"$game/err3\""

"$bin" --headless --frames 5 --game "$game/does-not-exist" >/dev/null 2>"$game/err4"
check "a missing game folder is one clear line and a non-zero exit" "[ $? -ne 0 ] && [ \$(wc -l < \"$game/err4\") -eq 1 ]"

env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= "$bin" --game "$game" >/dev/null 2>"$game/err5"
check "no display suggests --headless" "[ $? -ne 0 ] && grep -q -- '--headless' \"$game/err5\""

"$bin" --headless --frames 3 --digest --shot 2:"$game/two.png" --game "$game" > "$game/digest"
check "--digest prints one line per frame" "[ \$(wc -l < \"$game/digest\") -eq 3 ] && grep -q '^frame 3 back ' \"$game/digest\""
check "--shot writes a PNG" "head -c 8 \"$game/two.png\" | grep -q PNG"

finish
