#!/bin/sh
# Debian's own package checker finds no error and no warning; its notes are shown.
. "$(dirname "$0")/gemeen.sh"

# Lintian warns on stderr that it runs as root; that line says nothing about the package.
status=0
lintian --display-info --fail-on error,warning "$KD_PAKKET" > "$tijdelijk/uit" 2> "$tijdelijk/fout" || status=$?
cat "$tijdelijk/uit"
grep -v '^running with root privileges is not recommended!$' "$tijdelijk/fout" >&2 || true
grep -E '^[EW]: ' "$tijdelijk/uit" && faal "lintian reports the errors or warnings above"
[ "$status" -eq 0 ] || faal "lintian ended with status $status"
echo "lintian: no errors, no warnings"
