# Sourced by the whole-program checks in tests/scripts/ (arguments: the
# quorvel binary, the build folder). Gives them:
#   $bin $build $qvdata   the programs under test
#   $game                 a fresh copy of the demo game's folder, removed at exit
#   check WHAT CONDITION  prints ok/FAILED and remembers a failure
#   enable_all_menus      shows every title and options entry, whatever the game switches off
#   finish                exits with the scripts' status
set -u
bin="$1"
build="$2"
qvdata="$build/qvdata"
support=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
fail=0

check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; else echo "ok: $1"; fi; }
finish() { exit $fail; }

game=$(mktemp -d)
trap 'rm -rf "$game"' EXIT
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
