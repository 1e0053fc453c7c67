# Sourced by the whole-program checks in tests/scripts/ (arguments: the
# quorvel binary, the build folder). Gives them:
#   $bin $build $qvdata   the programs under test
#   $game                 a fresh copy of the demo game's folder, removed at exit
#   check WHAT CONDITION  prints ok/FAILED and remembers a failure
#   enable_all_menus      shows every title and options entry, whatever the game switches off
#   finish                exits with the scripts' status (failed also when a
#                         program of a sanitizer tree reported a finding)
set -u
bin="$1"
build="$2"
qvdata="$build/qvdata"
support=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
fail=0

check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; else echo "ok: $1"; fi; }

game=$(mktemp -d)
trap 'rm -rf "$game"' EXIT

# In a sanitizer tree a finding of any program run here (the runtime, qvdata)
# goes to a report file as well as ending that program: the checks throw
# most of stderr away and look at few exit statuses, so finish looks for
# the reports. Programs without sanitizers ignore these variables.
reports="$game/.sanitizer-reports"
mkdir -p "$reports"
for v in ASAN_OPTIONS UBSAN_OPTIONS TSAN_OPTIONS; do
  export "$v=${!v:+${!v}:}log_path=$reports/report"
done
finish() {
  for r in "$reports"/report*; do
    [ -e "$r" ] || continue
    echo "FAILED: a sanitizer report ($r):"
    cat "$r"
    fail=1
  done
  exit $fail
}

"$support/make_test_game.sh" "$build" "$game"

# So that the keys of a script reach the entries they name.
enable_all_menus() {
  "$qvdata" dump "$game/data/System.dat" > "$game/menus.json"
  python3 - "$game/menus.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
for menu in ("titleMenu", "optionMenu"):
    for item in d["record"][menu]:
        item["bEnable"] = 1
json.dump(d, open(sys.argv[1], "w"), ensure_ascii=False)
PY
  "$qvdata" build "$game/menus.json" "$game/data/System.dat" >/dev/null
}
