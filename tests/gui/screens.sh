#!/usr/bin/env bash
# Shoots the screens of the driver's entries:
#   tests/gui/screens.sh [--only PREFIX] [--dry-run] [--language CODE] [--screen WIDTHxHEIGHT] [--wm openbox]
#                        OUTDIR [BUILDDIR]
# Each entry runs in its own driver process with a fresh HOME and fresh simulator folders, under Xvfb, and writes
# OUTDIR/<entry>/<screen>.png, with <screen>.size beside it: the size of the windows on the screen, which a picture
# trimmed to them keeps. --dry-run installs nothing and walks the same screens offscreen without pictures (the sizes
# are written all the same). --language starts every entry in that language (a file code such as jpn), as if the
# user had chosen it. --screen sets the screen's size, 1366x768 by default (the manual's), for every entry. --wm
# openbox walks under that window manager, as on a user's desktop: its windows get frames and are placed by it. The
# manual's pictures are taken without one (their sizes are the windows' own), so it is only used when asked for.
# Each picture must show its windows painted: the driver fails a shot whose window the screen shows otherwise.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

usage() {
  echo "usage: $0 [--only PREFIX] [--dry-run] [--language CODE] [--screen WIDTHxHEIGHT] [--wm openbox] OUTDIR" \
       "[BUILDDIR]" >&2
  exit 2
}
only=""
dry=0
language=""
screen="1366x768"
wm=""
while (($#)); do
  case "$1" in
    --only) (($# >= 2)) || usage; only="$2"; shift 2 ;;
    --dry-run) dry=1; shift ;;
    --language) (($# >= 2)) || usage; language="$2"; shift 2 ;;
    --screen) (($# >= 2)) && [[ "$2" =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || usage; screen="$2"; shift 2 ;;
    --wm) (($# >= 2)) && [[ "$2" == openbox ]] || usage; wm="$2"; shift 2 ;;
    -*) usage ;;
    *) break ;;
  esac
done
(($# >= 1 && $# <= 2)) || usage
mkdir -p "$1"
out="$(cd "$1" && pwd)"
build="${2:-$root/build/release}"
[[ -d "$build" ]] || { echo "No build tree at $build (./run.sh configures build/release)." >&2; exit 1; }
build="$(cd "$build" && pwd)"

if ((!dry)); then
  bash "$root/tools/ensure-packages.sh" "$root/tools/screenshot-packages.txt"
fi
# Walks may run at once (CTest runs one per folder and language): one builds the driver while the others wait.
# VAREMO_JOBS caps its compile jobs, as for ./run.sh and ./test.sh.
jobs=()
if [[ -n "${VAREMO_JOBS:-}" ]]; then
  [[ "$VAREMO_JOBS" =~ ^[1-9][0-9]*$ ]] ||
    { echo "VAREMO_JOBS must be a number of jobs, 1 or more (it is '$VAREMO_JOBS')." >&2; exit 2; }
  jobs=(-j "$VAREMO_JOBS")
fi
flock "$build/.varemo_screens.lock" cmake --build "$build" --target varemo_screens "${jobs[@]}"
driver="$build/bin/varemo_screens"

mapfile -t entries < <("$driver" --list)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
ran=0
for entry in "${entries[@]}"; do
  [[ "$entry" == "$only"* ]] || continue
  ran=$((ran + 1))
  list="$build/screens/$entry.screens"
  if [[ ! -f "$list" ]]; then
    echo "FAIL $entry: no screen list $list" >&2
    failed=1
    continue
  fi
  home="$work/$entry/home"
  mkdir -p "$home" "$work/$entry/feeder" "$work/$entry/trigger" "$out/$entry"
  if [[ -n "$language" ]]; then
    mkdir -p "$home/.local/share/VELMAR OSTRAND/Varemo"
    printf '%s' "$language" >"$home/.local/share/VELMAR OSTRAND/Varemo/Language.bin"
  fi
  rm -f "$out/$entry"/*.png "$out/$entry"/*.size
  run=(env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u QT_QPA_PLATFORM HOME="$home"
       VEX_HID_BACKEND=sim ORLO_SIM_FEEDER="$work/$entry/feeder" PELL_SIM_TRIGGER="$work/$entry/trigger/HandheldTrigger.txt"
       LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0")
  if ((dry)); then
    # Offscreen at the pictures' 96 dpi the texts take the pixels they take under Xvfb, so the walk's fit check
    # sees what the pictures show.
    run+=(QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96 "$driver" --entry "$entry" --out "$out" --dry-run --screen "$screen")
  else
    # An authority file of the walk's own: xvfb-run's temporary folder for it has failed to go at its exit on a
    # loaded machine, which turned a walk's own status into xvfb-run's 5.
    run+=(xvfb-run -a -f "$work/$entry/Xauthority" -s "-screen 0 ${screen}x24 -dpi 96")
    [[ -z "$wm" ]] || run+=(bash "$root/tests/gui/screens/underwm.sh" "$wm")
    run+=("$driver" --entry "$entry" --out "$out")
  fi
  echo "== $entry"
  if ! (cd "$build/bin" && "${run[@]}"); then
    echo "FAIL $entry: the driver failed" >&2
    failed=1
    continue
  fi
  ((dry)) && continue
  # Not "screen": that is the screen's size, which the next entry needs as well.
  while read -r shot; do
    [[ -n "$shot" ]] || continue
    png="$out/$entry/$shot.png"
    if [[ ! -s "$png" ]]; then
      echo "FAIL $entry: $shot.png missing" >&2
      failed=1
    elif [[ "$(identify -format %k "$png")" -le 1 ]]; then
      echo "FAIL $entry: $shot.png is of a single colour" >&2
      failed=1
    else
      echo "   $png"
    fi
  done < "$list"
done
if ((ran == 0)); then
  echo "No entry starts with \"$only\"." >&2
  exit 1
fi
exit "$failed"
