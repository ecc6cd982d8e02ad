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

tijdelijk=$(mktemp -d "${TMPDIR:-/tmp}/kd-pakket.XXXXXX")
opruimen() { rm -rf "$tijdelijk"; }
trap opruimen EXIT

# The package unpacked below $tijdelijk/wortel, as dpkg would install it below /.
pak_uit() {
  wortel=$tijdelijk/wortel
  mkdir -p "$wortel"
  dpkg-deb -x "$KD_PAKKET" "$wortel"
}
