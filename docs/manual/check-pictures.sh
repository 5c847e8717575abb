#!/usr/bin/env bash
# Checks that each picture of the manual (pictures.txt) is as large as its windows first show at the manual's screen
# size:
#   docs/manual/check-pictures.sh [BUILDDIR [K N]]
# Walks the entries that hold the pictures under Xvfb, as refresh-pictures.sh does (an offscreen walk fits the windows
# to a made-up frame, so its sizes are not the pictures'), and names every picture whose size differs from the size
# of its windows (<screen>.size of the walk), with both sizes. Skipped (77) without Xvfb. BUILDDIR defaults to
# build/release. With K and N only the pictures of every N-th entry from the K-th on are checked, so that CTest runs
# the walks as N tests side by side; a part that gets no entry fails, as it would check nothing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build/release}"
part="${2:-1}"
parts="${3:-1}"
[[ "$part" =~ ^[1-9][0-9]*$ && "$parts" =~ ^[1-9][0-9]*$ ]] && ((part <= parts)) ||
  { echo "FAIL part '$part' of '$parts': K and N must be whole numbers with 1 <= K <= N" >&2; exit 2; }

# A PNG's width and height are the two big-endian 32-bit numbers at byte 16 of its header chunk.
png_size() {
  local -a b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  ((${#b[@]} == 8)) || return 1
  echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

pictures=()
entries=()
declare -A place=() # each entry's place among all entries, which picks its part
while read -r source name; do
  [[ -z "$source" || "$source" == \#* ]] && continue
  entry="${source%%/*}"
  [[ -v "place[$entry]" ]] || place[$entry]=${#place[@]}
  ((place[$entry] % parts == part - 1)) || continue
  pictures+=("$source $name")
  [[ " ${entries[*]} " == *" $entry "* ]] || entries+=("$entry")
done <"$here/pictures.txt"
# Said before the walks are skipped, so that a part count beyond the entries fails wherever it runs.
((${#pictures[@]})) ||
  { echo "FAIL part $part of $parts checks no picture: pictures.txt has ${#place[@]} entries" >&2; exit 1; }
command -v xvfb-run >/dev/null && command -v import >/dev/null ||
  { echo "skipped: the check walks under Xvfb (tools/screenshot-packages.txt)" >&2; exit 77; }

walk="$(mktemp -d)"
trap 'rm -rf "$walk"' EXIT
failed=0
walk_entry() {
  bash "$root/tests/gui/screens.sh" --only "$1" --screen 1366x768 "$walk" "$build" >"$walk/$1.log" 2>&1
}
for entry in "${entries[@]}"; do
  # Walked once: a walk that fails on a loaded machine is a fault of the walk, and a second try would hide it.
  walk_entry "$entry" ||
    { echo "FAIL the walk of $entry failed:" >&2; sed 's/^/    /' "$walk/$entry.log" >&2; failed=1; }
done

for line in "${pictures[@]}"; do
  read -r source name <<<"$line"
  picture="$here/images/$name.png"
  if [[ ! -s "$walk/$source.size" ]]; then
    echo "FAIL $name.png: the walk wrote no size for $source" >&2
    failed=1
  elif ! shown="$(png_size "$picture")"; then
    echo "FAIL $name.png: no PNG picture at $picture" >&2
    failed=1
  elif first="$(tr -d '[:space:]' <"$walk/$source.size")" && [[ "$shown" != "$first" ]]; then
    echo "FAIL $name.png is $shown, its window ($source) first shows at $first" >&2
    failed=1
  fi
done
if ((failed)); then
  echo "docs/manual/refresh-pictures.sh takes every picture again." >&2
else
  echo "${#pictures[@]} pictures as large as their windows"
fi
exit "$failed"
