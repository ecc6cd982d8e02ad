#!/bin/sh
# apt installs the package with what it depends on and removes it again without leaving any
# of its files behind. What a parent writes in /etc/krimbodravel/Instellingen.ini is theirs:
# dpkg -V names that file alone, as a changed conffile, installing the package again keeps it,
# removing leaves it, and only purging takes it away. Root only, and not where krimbodravel is installed already: the check
# would remove someone's installation.
. "$(dirname "$0")/gemeen.sh"
[ "$(id -u)" -eq 0 ] || sla_over "installing needs root"
status() { dpkg-query -W -f='${db:Status-Abbrev}' krimbodravel 2>/dev/null || true; }
case "$(status)" in
  ''|un*|'  '*) ;;
  *) sla_over "krimbodravel is already on this machine ($(status))" ;;
esac

export DEBIAN_FRONTEND=noninteractive
# Whatever goes wrong from here on, the machine does not keep the package.
opruimen() {
  case "$(status)" in ''|un*) ;; *) apt-get purge -y krimbodravel > /dev/null 2>&1 || true ;; esac
  rm -rf "$werkmap"
}
apt-get install -y --no-install-recommends "$KD_PAKKET" > "$werkmap/installeren" 2>&1 ||
  { cat "$werkmap/installeren"; faal "apt-get install failed"; }
[ "$(status)" = "ii " ] || { cat "$werkmap/installeren"; faal "not installed after apt-get install: '$(status)'"; }
dpkg -L krimbodravel > "$werkmap/paden"
echo "installed $(grep -c . "$werkmap/paden") paths"

# Started by name, the launcher is the one on the PATH, and the game finds all its libraries.
[ "$(command -v krimbodravel)" = /usr/bin/krimbodravel ] || faal "krimbodravel on the PATH is $(command -v krimbodravel)"
for pad in /usr/bin/krimbodravel /usr/lib/krimbodravel/krimbodravel /usr/lib/krimbodravel/Geluid/blip.wav /usr/lib/krimbodravel/Stem/opdracht.ogg \
           /usr/share/applications/krimbodravel.desktop /usr/share/metainfo/example.quorix.krimbodravel.metainfo.xml; do
  grep -qxF "$pad" "$werkmap/paden" || faal "dpkg -L does not list $pad"
  [ -e "$pad" ] || faal "$pad is not there"
done
if ldd /usr/lib/krimbodravel/krimbodravel | grep 'not found'; then faal "libraries missing after the install"; fi

# A parent's choice in the computer's settings survives the package installed again.
instellingen=/etc/krimbodravel/Instellingen.ini
printf '[Spel]\nSpraak=0\n' >> "$instellingen"
dpkg -V krimbodravel > "$werkmap/veranderd" 2>&1 || true
cat "$werkmap/veranderd"
[ "$(grep -c . "$werkmap/veranderd")" -eq 1 ] && grep -Eq "^..5...... c $instellingen\$" "$werkmap/veranderd" ||
  faal "dpkg -V should name only $instellingen, as a changed conffile"
apt-get install -y --reinstall --no-install-recommends "$KD_PAKKET" > "$werkmap/opnieuw" 2>&1 ||
  { cat "$werkmap/opnieuw"; faal "installing the package again failed"; }
tail -n 1 "$instellingen" | grep -qx 'Spraak=0' || faal "installing again lost the parent's settings"

apt-get remove -y krimbodravel > "$werkmap/verwijderen" 2>&1 ||
  { cat "$werkmap/verwijderen"; faal "apt-get remove failed"; }
case "$(status)" in
  ''|un*|rc*) ;;
  *) faal "after apt-get remove dpkg still has krimbodravel as '$(status)'" ;;
esac
[ -f "$instellingen" ] || faal "apt-get remove took the parent's settings"
apt-get purge -y krimbodravel > "$werkmap/wissen" 2>&1 || { cat "$werkmap/wissen"; faal "apt-get purge failed"; }
case "$(status)" in
  ''|un*) ;;
  *) faal "after apt-get purge dpkg still has krimbodravel as '$(status)'" ;;
esac

# Nothing of it is left. A folder may stay where another package has files in it too, or
# where something else put files (an icon cache in hicolor), but the game's own folders go.
achter=0
while IFS= read -r pad; do
  [ -e "$pad" ] || [ -L "$pad" ] || continue
  case "$pad" in
    /usr/lib/krimbodravel|/usr/lib/krimbodravel/*|/usr/share/doc/krimbodravel|/usr/share/doc/krimbodravel/*|\
    /etc/krimbodravel|/etc/krimbodravel/*) ;;
    *) if [ -d "$pad" ] && [ ! -L "$pad" ]; then
         dpkg-query -S "$pad" > /dev/null 2>&1 && continue
         [ -n "$(ls -A "$pad")" ] && continue
       fi ;;
  esac
  echo "left behind: $pad"; achter=1
done < "$werkmap/paden"
[ "$achter" -eq 0 ] || faal "apt-get remove and purge left the paths above"
echo "installed and removed without a trace"
