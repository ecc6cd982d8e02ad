# Shared by the package checks; sourced, not run. The CMakeLists gives every check
#   KD_BRON      the source tree
#   KD_PAKKET    the package built by pakket_bouwen
#   KD_SCHERMAFDRUKKEN  the screenshots rendered with it
#   KD_VERSIE, KD_UITGAVEDATUM  the release as the top CMakeLists.txt sets it
set -eu

# ctest counts exit status 77 as skipped.
sla_over() { echo "skipped: $*"; exit 77; }
faal() { echo "FAILED: $*" >&2; exit 1; }

[ -f "$KD_PAKKET" ] || faal "no package at $KD_PAKKET (pakket_bouwen makes it)"

# Each check works in a folder of its own, gone when it ends.
werkmap=$(mktemp -d "${TMPDIR:-/tmp}/kd-pakket.XXXXXX")
opruimen() { rm -rf "$werkmap"; }
trap opruimen EXIT

# The package unpacked below $werkmap/wortel, as dpkg would install it below /.
pak_uit() {
  wortel=$werkmap/wortel
  mkdir -p "$wortel"
  dpkg-deb -x "$KD_PAKKET" "$wortel"
}
