#!/bin/sh
# Every C++ file of the game, its tests, benchmarks and tools is written as .clang-format
# says, in the words of clang-format 14 (Debian 12's). A file that differs is named;
# `clang-format -i FILE` writes it so.
# Usage: stijl.sh SOURCE_FOLDER [BUILD_FOLDER]
set -eu
bron=$1
bouw=${2:-}

if ! command -v clang-format >/dev/null; then
  echo "FAILED: clang-format is not installed (scripts/install-deps installs it)" >&2
  exit 1
fi

werkmap=$(mktemp -d "${TMPDIR:-/tmp}/kd-stijl.XXXXXX")
trap 'rm -rf "$werkmap"' EXIT

# The files git keeps, when the source is a checkout (also one that belongs to another user
# than the one running the tests); else every file outside the build folders, whose generated
# files are not ours.
if command -v git >/dev/null &&
   git -c safe.directory='*' -C "$bron" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -c safe.directory='*' -C "$bron" ls-files -z -- '*.cpp' '*.h' > "$werkmap/bestanden"
else
  (cd "$bron" && find . \( -name .git -o -name build -o -name '*_autogen' -o -path "./${bouw#"$bron"/}" \) -prune \
     -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0) > "$werkmap/bestanden"
fi

cd "$bron"
# Only what is there: a file deleted but not yet committed is not looked at.
xargs -0 sh -c 'for f; do [ -f "$f" ] && printf "%s\0" "$f"; done' sh < "$werkmap/bestanden" > "$werkmap/aanwezig"
gezien=$(tr -cd '\0' < "$werkmap/aanwezig" | wc -c)
if [ "$gezien" -eq 0 ]; then
  echo "FAILED: no C++ files found in $bron" >&2
  exit 1
fi

# One clang-format for all files: starting one per file takes many times longer.
status=0
xargs -0 clang-format --dry-run --Werror < "$werkmap/aanwezig" > /dev/null 2> "$werkmap/uitvoer" || status=$?
sed -n 's/:[0-9]*:[0-9]*: error: code should be clang-formatted.*//p' "$werkmap/uitvoer" | sort -u > "$werkmap/anders"
if [ -s "$werkmap/anders" ]; then
  echo "FAILED: $(wc -l < "$werkmap/anders") of $gezien files are not written as .clang-format says:" >&2
  sed 's/^/  /' "$werkmap/anders" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  # Not a file that differs but clang-format itself, e.g. a .clang-format it cannot read.
  echo "FAILED: clang-format ended with status $status:" >&2
  cat "$werkmap/uitvoer" >&2
  exit 1
fi
echo "$gezien files written as .clang-format says"
