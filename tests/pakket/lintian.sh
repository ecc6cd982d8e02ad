#!/bin/sh
# Debian's own package checker finds no error and no warning; its notes are shown.
. "$(dirname "$0")/gemeen.sh"

# Lintian warns on stderr that it runs as root; that line says nothing about the package.
status=0
lintian --display-info --fail-on error,warning "$KD_PAKKET" > "$werkmap/uit" 2> "$werkmap/fout" || status=$?
cat "$werkmap/uit"
grep -v '^running with root privileges is not recommended!$' "$werkmap/fout" >&2 || true
grep -E '^[EW]: ' "$werkmap/uit" && faal "lintian reports the errors or warnings above"
[ "$status" -eq 0 ] || faal "lintian ended with status $status"
echo "lintian: no errors, no warnings"
