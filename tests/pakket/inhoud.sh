#!/bin/sh
# The package holds exactly the installation: the program folder with every shipped picture,
# sound, tune and text unchanged, the launcher, desktop entry, metadata, icons, man page,
# Debian's documentation files and the computer's settings file in /etc, marked as the one
# conffile; its control fields carry the version and the dependencies.
. "$(dirname "$0")/gemeen.sh"

map=./usr/lib/krimbodravel
verwacht=$werkmap/verwacht
{
  echo ./usr/bin/krimbodravel
  echo $map/krimbodravel
  for sub in Beeld Geluid Stem Data; do
    (cd "$KD_BRON/assets" && find $sub -type f) | sed "s|^|$map/|"
  done
  echo ./usr/share/applications/krimbodravel.desktop
  echo ./usr/share/metainfo/example.quorix.krimbodravel.metainfo.xml
  echo ./usr/share/icons/hicolor/48x48/apps/krimbodravel.png
  echo ./usr/share/icons/hicolor/256x256/apps/krimbodravel.png
  echo ./usr/share/icons/hicolor/scalable/apps/krimbodravel.svg
  echo ./usr/share/man/man6/krimbodravel.6.gz
  echo ./usr/share/doc/krimbodravel/copyright
  echo ./usr/share/doc/krimbodravel/changelog.gz
  echo ./etc/krimbodravel/Instellingen.ini
} | sort > "$verwacht"

lijst=$werkmap/lijst
dpkg-deb -c "$KD_PAKKET" > "$lijst"
awk '$1 !~ /^d/ { print $6 }' "$lijst" | sort > "$werkmap/bestanden"
if ! diff -u "$verwacht" "$werkmap/bestanden"; then
  faal "the package's files differ from the installation (- missing, + not expected)"
fi

# Owned by root, the programs executable and everything else plain readable.
awk '$2 != "root/root" { print "not owned by root: " $6; fout = 1 } END { exit fout }' "$lijst" ||
  faal "files not owned by root"
for programma in ./usr/bin/krimbodravel $map/krimbodravel; do
  grep -q "^-rwxr-xr-x .* $programma\$" "$lijst" || faal "$programma is not mode 755"
done
grep '^-' "$lijst" | grep -v -e ' ./usr/bin/krimbodravel$' -e " $map/krimbodravel\$" |
  grep -v '^-rw-r--r-- ' && faal "files above are not mode 644"
grep '^d' "$lijst" | grep -v '^drwxr-xr-x ' && faal "folders above are not mode 755"

# Control fields.
veld() { dpkg-deb -f "$KD_PAKKET" "$1"; }
[ "$(veld Package)" = krimbodravel ] || faal "Package is $(veld Package)"
[ "$(veld Version)" = "$KD_VERSIE" ] || faal "Version is $(veld Version), not $KD_VERSIE"
[ "$(veld Architecture)" = "$(dpkg --print-architecture)" ] || faal "Architecture is $(veld Architecture)"
[ "$(basename "$KD_PAKKET")" = "krimbodravel_${KD_VERSIE}_$(dpkg --print-architecture).deb" ] ||
  faal "the package file is called $(basename "$KD_PAKKET")"
[ -n "$(veld Installed-Size)" ] || faal "no Installed-Size"
echo "Depends: $(veld Depends)"
for nodig in timgm6mb-soundfont fonts-liberation2 libc6 libqt6core6 libqt6gui6 libqt6widgets6 \
             libsdl2-2.0-0 libsdl2-mixer-2.0-0 libstdc++6 libqt6sql6 libqt6sql6-sqlite libqt6sql6-psql qt6-translations-l10n; do
  veld Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$nodig" || faal "Depends lacks $nodig"
done

# An upgrade keeps what a parent wrote in the computer's settings, and only there.
dpkg-deb -e "$KD_PAKKET" "$werkmap/control"
[ "$(cat "$werkmap/control/conffiles" 2>/dev/null)" = /etc/krimbodravel/Instellingen.ini ] ||
  faal "the conffiles are: $(cat "$werkmap/control/conffiles" 2>/dev/null || echo none)"

pak_uit
cmp "$KD_BRON/install/Instellingen.ini" "$wortel/etc/krimbodravel/Instellingen.ini" ||
  faal "/etc/krimbodravel/Instellingen.ini differs from install/Instellingen.ini"
# The shipped pictures, sounds, tunes and texts are the project's, byte for byte.
for sub in Beeld Geluid Stem Data; do
  diff -r "$KD_BRON/assets/$sub" "$wortel/usr/lib/krimbodravel/$sub" || faal "$sub differs from assets/$sub"
done

# A release build: stripped, without the sanitizers of the test build.
spel=$wortel/usr/lib/krimbodravel/krimbodravel
file -b "$spel" | grep -q ', stripped' || faal "the game is not stripped: $(file -b "$spel")"
if readelf -d "$spel" | grep NEEDED | grep -e asan -e ubsan; then faal "the game needs a sanitizer runtime"; fi

# The icons have the sizes their folders promise.
for maat in 48 256; do
  file -b "$wortel/usr/share/icons/hicolor/${maat}x$maat/apps/krimbodravel.png" | grep -q "PNG image data, $maat x $maat," ||
    faal "the ${maat}x$maat icon is not $maat x $maat"
done

# The changelog's latest entry is this version; the copyright file is UTF-8 and carries
# the usage agreement.
doc=$wortel/usr/share/doc/krimbodravel
zcat "$doc/changelog.gz" | head -n 1 | grep -q "^krimbodravel ($KD_VERSIE) " ||
  faal "the changelog starts with: $(zcat "$doc/changelog.gz" | head -n 1)"
iconv -f UTF-8 -t UTF-8 "$doc/copyright" > /dev/null || faal "the copyright file is not UTF-8"
eerste=$(head -n 1 "$KD_BRON/assets/Data/Overeenkomst.txt" | tr -d '\r' | iconv -f WINDOWS-1252 -t UTF-8)
grep -qxF " $eerste" "$doc/copyright" || faal "the copyright file lacks the usage agreement"
zcat "$wortel/usr/share/man/man6/krimbodravel.6.gz" | grep -q "^\.TH KRIMBODRAVEL 6 .*$KD_VERSIE" ||
  faal "the man page does not carry version $KD_VERSIE"
echo "package contents as expected"
