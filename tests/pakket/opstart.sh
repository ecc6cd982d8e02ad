#!/bin/sh
# The unpacked package runs: its launcher, started from an unrelated folder, starts the game
# in its program folder, where the game reads its bags and pictures, the drop sound and the
# first tune; it says nothing about missing or unreadable files. The launcher finds the
# program folder from where it lies, so here it is the unpacked copy, whatever is installed.
# What was read is seen from the file system (inotify on the program folder). A second start,
# through a link to the launcher, proves that its arguments reach the game: Qt only gets a
# usable platform from the command line there.
. "$(dirname "$0")/gemeen.sh"
pak_uit
map=$wortel/usr/lib/krimbodravel
ergens=$werkmap/ergens
mkdir -p "$ergens"

# Runs the launcher ($1) in $ergens with the environment and arguments that follow it,
# until the game has opened what a start must open; then ends it.
speel() {
  opstarter=$1; shift
  geopend=$werkmap/geopend; fout=$werkmap/stderr
  : > "$geopend"; : > "$fout"
  inotifywait -m -r -e open --format '%w%f' "$map" >> "$geopend" 2> "$werkmap/inotify" &
  wachter=$!
  n=0
  until grep -q '^Watches established' "$werkmap/inotify"; do
    kill -0 "$wachter" 2>/dev/null || { cat "$werkmap/inotify"; faal "inotifywait did not start"; }
    n=$((n + 1)); [ $n -lt 600 ] || faal "inotifywait set up no watches"
    sleep 0.1
  done

  (cd "$ergens" && exec env "$@" "$opstarter" $argumenten) > /dev/null 2> "$fout" &
  spel=$!
  n=0
  while :; do
    if grep -qxF "$map/Geluid/blip.wav" "$geopend" &&
       grep -q "^$map/Geluid/.*\.mid\$" "$geopend" &&
       grep -qxF "$map/Beeld/zak1.gif" "$geopend" &&
       grep -qxF "$map/Beeld/zak2.gif" "$geopend" &&
       grep -qxF "$map/Beeld/zak3.gif" "$geopend" &&
       [ "$(grep "^$map/Beeld/[0-9]*[a-z]*\.gif\$" "$geopend" | sort -u | wc -l)" -ge 5 ]; then
      break
    fi
    if ! kill -0 "$spel" 2>/dev/null; then
      stop; cat "$fout" >&2; echo "opened:"; cat "$geopend"
      faal "the game ended before it had read its start (stderr above)"
    fi
    if klacht > /dev/null; then
      stop; cat "$fout" >&2
      faal "the game complains about its files (above)"
    fi
    n=$((n + 1))
    if [ $n -ge 1200 ]; then
      stop; cat "$fout" >&2; echo "opened:"; cat "$geopend"
      faal "the game did not read its pictures, drop sound and tune within two minutes"
    fi
    sleep 0.1
  done
  stop
  echo "read from the package:"; sort -u "$geopend" | sed "s|^$wortel||; s|^|  |" | grep -v '/krimbodravel$' || true
  klacht && faal "the game complains about its files (above)"
  return 0
}
klacht() { grep -E 'krimbodravel[.:]|missing|cannot be read|cannot play' "$fout"; }
stop() {
  kill "$spel" "$wachter" 2>/dev/null || true
  wait "$spel" "$wachter" 2>/dev/null || true
}

echo "== started as krimbodravel from $ergens, QT_QPA_PLATFORM=offscreen"
argumenten=
speel "$wortel/usr/bin/krimbodravel" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

echo "== started through a link with -platform offscreen, QT_QPA_PLATFORM naming no platform"
ln -s "$wortel/usr/bin/krimbodravel" "$ergens/spel"
argumenten="-platform offscreen"
speel "$ergens/spel" QT_QPA_PLATFORM=geen-platform SDL_AUDIODRIVER=dummy
echo "the packaged game starts and finds its files"
