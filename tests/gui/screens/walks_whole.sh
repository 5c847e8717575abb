#!/usr/bin/env bash
# Checks that screens.sh walks every entry it is given, not only the first, under a window manager when there is
# one, and that a shot of an unpainted window fails, whether the screen shows it black or shows what lies behind it:
#   walks_whole.sh BUILDDIR FAILING_DRIVER
# Walks the chart_ entries and the charts workflow at a screen size other than the default, under openbox when it
# is installed: each entry must pass and each picture be of the screen's size. The workflow renames a chart from
# its context menu, which a window manager breaks when the entry is picked before the menu is on screen. Then the
# failing driver's unpainted dialogs must fail their shots, under openbox too when it is installed. Skipped (77) without Xvfb (tools/screenshot-packages.txt).
set -uo pipefail
(($# == 2)) || { echo "usage: $0 BUILDDIR FAILING_DRIVER" >&2; exit 2; }
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
build="$1"
failing="$2"
command -v xvfb-run >/dev/null && command -v import >/dev/null ||
  { echo "skipped: the walks run under Xvfb (tools/screenshot-packages.txt)" >&2; exit 77; }
# screens.sh installs the screenshot packages before it walks; openbox among them is only looked for after that.
bash "$root/tools/ensure-packages.sh" "$root/tools/screenshot-packages.txt" >&2 || exit 1
wm=()
command -v openbox >/dev/null && wm=(--wm openbox)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A PNG's width and height are the two big-endian 32-bit numbers at byte 16 of its header chunk.
png_size() {
  local -a b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  ((${#b[@]} == 8)) || return 1
  echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

failed=0
screen=1280x800
walked=()
# Each prefix with the fewest entries it must walk.
for walk in chart_:2 workflows_charts:1; do
  prefix="${walk%:*}"
  if ! bash "$root/tests/gui/screens.sh" "${wm[@]}" --only "$prefix" --screen "$screen" "$work/shots" "$build" \
       >"$work/walk.log" 2>&1; then
    echo "FAIL screens.sh ${wm[*]} --only $prefix --screen $screen:" >&2
    sed 's/^/    /' "$work/walk.log" >&2
    failed=1
  fi
  entries=0
  for folder in "$work/shots/$prefix"*; do
    [[ -d "$folder" ]] || continue
    entries=$((entries + 1))
    for png in "$folder"/*.png; do
      size="$(png_size "$png")"
      [[ "$size" == "$screen" ]] || { echo "FAIL ${png#"$work/shots/"} is $size, not $screen" >&2; failed=1; }
    done
  done
  ((entries >= ${walk#*:})) || { echo "FAIL only $entries $prefix entries walked" >&2; failed=1; }
  walked+=("$entries $prefix")
done

# Each dialog draws itself only into a picture of itself: the screen keeps the one black and shows through the other's
# frame what lies behind it. Both shots must fail, without a window manager and under it, where the window manager
# frames and places the dialog. A shot is taken again until the step's limit, however slowly the screen catches up
# on a busy machine: a shorter limit than a walk's ends these sooner.
mkdir -p "$work/home"
for manager in "" "${wm[@]:1}"; do
  under=()
  [[ -z "$manager" ]] || under=(bash "$root/tests/gui/screens/underwm.sh" "$manager")
  # Each with an authority file of its own (see screens.sh).
  for entry in unpainted_dialog see_through_dialog; do
    (cd "$(dirname "$failing")" &&
      env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u QT_QPA_PLATFORM HOME="$work/home" \
        VEX_HID_BACKEND=sim VAREMO_STEP_LIMIT_S=60 timeout -k 10 300 xvfb-run -a -f "$work/$entry.xauth" \
        -s "-screen 0 1366x768x24 -dpi 96" "${under[@]}" \
        "$failing" --entry "$entry" --out "$work/$entry") >"$work/$entry.log" 2>&1
    status=$?
    if ((status != 1)) || ! grep -qF "$entry: the picture shows the window QDialog unpainted" "$work/$entry.log"; then
      echo "FAIL the $entry shot${manager:+ under $manager} ended with status $status:" >&2
      sed 's/^/    /' "$work/$entry.log" >&2
      failed=1
    fi
  done
done
printf -v summary '%s, ' "${walked[@]}"
((failed)) || echo "${summary%, } entries walked whole at $screen ${wm[*]}; the unpainted dialogs' shots failed${wm[*]:+ with and without a window manager}"
exit "$failed"
