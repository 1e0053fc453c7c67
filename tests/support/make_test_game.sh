#!/usr/bin/env bash
# make_test_game.sh BUILD_DIR DEST: a playable game folder for whole-program
# tests: the bundled demo game, copied so that a test may write into it.
# Until the demo game carries its project data, the smallest project that
# starts (empty databases, default settings) is built with qvdata.
set -eu
build="$1"
dest="$2"
demo="$build/games/demo"
qvdata="$build/qvdata"
mkdir -p "$dest"
for part in System.ini bmp wave bgm data; do
  [ -e "$demo/$part" ] && cp -r "$demo/$part" "$dest/"
done
if [ ! -d "$dest/data" ]; then
  mkdir -p "$dest/data/database" "$dest/data/stg4"
  j=$(mktemp)
  for pair in anime-set:AnimeSet anime:Anime chara-exc:Bmp_CharaExc sword-type:SwordType effect:Effect \
              chara-effect:CharaEffect scr-effect:ScrEffect picture:Picture sound:Sound bgm:Bgm; do
    printf '{"kind": "%s", "records": []}' "${pair%%:*}" > "$j"
    "$qvdata" build "$j" "$dest/data/database/${pair#*:}.dat" >/dev/null
  done
  printf '{"kind": "system", "record": {}}' > "$j"; "$qvdata" build "$j" "$dest/data/System.dat" >/dev/null
  printf '{"kind": "world-map", "record": {}}' > "$j"; "$qvdata" build "$j" "$dest/data/WorldMap.dat" >/dev/null
  printf '{"kind": "common-palette", "palette": {}}' > "$j"; "$qvdata" build "$j" "$dest/data/CommonPalette.cplt4" >/dev/null
  rm -f "$j"
fi
