#!/usr/bin/env bash
# Refreshes every picture of the manual from the screenshot driver:
#   docs/manual/refresh-pictures.sh [BUILDDIR]
# Runs the driver's entries that hold the pictures (pictures.txt) under Xvfb at the manual's screen size into a
# temporary folder and copies each screen under its manual name into docs/manual/images/, trimmed to its windows.
# Nothing is copied unless every entry ran and every picture is there. BUILDDIR defaults to build/release.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build/release}"
images="$here/images"

pictures=()
while read -r source name; do
  [[ -z "$source" || "$source" == \#* ]] && continue
  pictures+=("$source $name")
done <"$here/pictures.txt"

shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
entries=()
for line in "${pictures[@]}"; do
  read -r source _ <<<"$line"
  entry="${source%%/*}"
  [[ " ${entries[*]} " == *" $entry "* ]] || entries+=("$entry")
done
for entry in "${entries[@]}"; do
  # --only takes a prefix: an entry whose name starts another's would run twice, which only costs time.
  bash "$root/tests/gui/screens.sh" --only "$entry" --screen 1366x768 "$shots" "$build"
done
for line in "${pictures[@]}"; do
  read -r source _ <<<"$line"
  [[ -s "$shots/$source.png" ]] || { echo "no picture $source.png: nothing copied" >&2; exit 1; }
done

mkdir -p "$images"
for line in "${pictures[@]}"; do
  read -r source name <<<"$line"
  # The driver shoots the whole screen; the black around the program's windows is cut away.
  convert "$shots/$source.png" -bordercolor black -border 1 -trim +repage "$images/$name.png"
done
echo "${#pictures[@]} pictures in $images"
