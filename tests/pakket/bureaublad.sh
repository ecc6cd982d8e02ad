#!/bin/sh
# The desktop entry in the package is valid, starts the launcher by name with the icon the
# package ships, and carries the release's version.
. "$(dirname "$0")/gemeen.sh"
pak_uit
invoer=$wortel/usr/share/applications/krimbodravel.desktop

status=0
desktop-file-validate "$invoer" > "$werkmap/uit" 2>&1 || status=$?
cat "$werkmap/uit"
grep -E ': (error|warning): ' "$werkmap/uit" && faal "desktop-file-validate reports the errors or warnings above"
[ "$status" -eq 0 ] || faal "desktop-file-validate ended with status $status"

sleutel() { sed -n "s/^$1=//p" "$invoer"; }
moet() { [ "$(sleutel "$1")" = "$2" ] || faal "$1 is '$(sleutel "$1")', not '$2'"; }
moet Type Application
moet Exec krimbodravel
moet Icon krimbodravel
moet Terminal false
moet Categories 'Game;Education;KidsGame;'
moet X-Quorix-Version "$KD_VERSIE"
for s in Name Comment Keywords; do
  for taal in '' '\[nl\]'; do
    [ -n "$(sleutel "$s$taal")" ] || faal "no $s$taal"
  done
done
# Exec and Icon name what the package brings.
[ -x "$wortel/usr/bin/$(sleutel Exec)" ] || faal "no executable usr/bin/$(sleutel Exec) in the package"
for pictogram in 48x48/apps/krimbodravel.png 256x256/apps/krimbodravel.png scalable/apps/krimbodravel.svg; do
  [ -s "$wortel/usr/share/icons/hicolor/$pictogram" ] || faal "no icon hicolor/$pictogram"
done
echo "desktop entry valid"
