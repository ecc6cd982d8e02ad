#!/bin/sh
# The AppStream metadata in the package is valid, names the desktop entry the package ships,
# the release's version and date, a content rating with nothing objectionable, English and
# Dutch texts, and screenshots that are the renders made with the package, at their size.
. "$(dirname "$0")/gemeen.sh"
pak_uit
id=example.quorix.krimbodravel
meta=$wortel/usr/share/metainfo/$id.metainfo.xml
[ -f "$meta" ] || faal "no usr/share/metainfo/$id.metainfo.xml"

status=0
appstreamcli validate --no-net --pedantic --no-color "$meta" > "$werkmap/uit" 2>&1 || status=$?
cat "$werkmap/uit"
grep -E '^[EW]: ' "$werkmap/uit" && faal "appstreamcli reports the errors or warnings above"
[ "$status" -eq 0 ] || faal "appstreamcli ended with status $status"

xp() { xmllint --xpath "$1" "$meta" 2>/dev/null || true; }
moet() { [ "$(xp "$1")" = "$2" ] || faal "$1 is '$(xp "$1")', not '$2'"; }
moet 'string(/component/@type)' desktop-application
moet 'string(/component/id)' "$id"
moet 'string(/component/launchable[@type="desktop-id"])' krimbodravel.desktop
[ -f "$wortel/usr/share/applications/$(xp 'string(/component/launchable)')" ] ||
  faal "the launchable desktop entry is not in the package"
moet 'count(/component/releases/release)' 1
moet 'string(/component/releases/release/@version)' "$KD_VERSIE"
moet 'string(/component/releases/release/@date)' "$KD_UITGAVEDATUM"
moet 'string(/component/content_rating/@type)' oars-1.1
moet 'count(/component/content_rating/content_attribute[. != "none"])' 0
for taal in en nl; do
  if [ $taal = en ]; then kies='not(@xml:lang)'; else kies="@xml:lang=\"$taal\""; fi
  moet "count(/component/summary[$kies])" 1
  [ "$(xp "count(/component/description/p[$kies])")" -ge 1 ] || faal "no $taal description"
done

# Every screenshot is one of the renders, at the size the metadata gives it.
aantal=$(xp 'count(/component/screenshots/screenshot/image)')
[ "$aantal" -ge 1 ] || faal "no screenshots"
[ "$(xp 'count(/component/screenshots/screenshot[@type="default"])')" = 1 ] || faal "not one default screenshot"
i=1
while [ "$i" -le "$aantal" ]; do
  beeld="(/component/screenshots/screenshot/image)[$i]"
  url=$(xp "string($beeld)")
  case "$url" in
    https://www.quorix.example/*) ;;
    *) faal "screenshot $url is not on https://www.quorix.example/" ;;
  esac
  render=$KD_SCHERMAFDRUKKEN/$(basename "$url")
  [ -f "$render" ] || faal "screenshot $(basename "$url") is not among the renders in $KD_SCHERMAFDRUKKEN"
  maat="$(xp "string($beeld/@width)") x $(xp "string($beeld/@height)")"
  file -b "$render" | grep -q "^PNG image data, $maat," ||
    faal "$(basename "$url") is $(file -b "$render"), the metadata says $maat"
  i=$((i + 1))
done
echo "AppStream metadata valid, $aantal screenshots rendered"
