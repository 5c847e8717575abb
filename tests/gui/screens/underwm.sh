#!/usr/bin/env bash
# Runs a command on the X display of $DISPLAY once a window manager manages it, then stops the window manager:
#   underwm.sh WM COMMAND...
# The window manager says it is ready through its start-up command; only openbox is known. The command finds its
# name in VAREMO_WINDOW_MANAGER.
set -uo pipefail
(($# >= 2)) || { echo "usage: $0 WM COMMAND..." >&2; exit 2; }
wm="$1"
shift
[[ "$wm" == openbox ]] || { echo "$0: no window manager \"$wm\" (openbox)" >&2; exit 2; }
ready="$(mktemp -d)"
trap 'rm -rf "$ready"' EXIT
openbox --sm-disable --startup "touch $ready/up" &
manager=$!
# However long a busy machine takes to start it; only a hang, the length of a walk's step limit, ends the wait.
guard="${VAREMO_STEP_LIMIT_S:-180}"
until [[ -e "$ready/up" ]]; do
  kill -0 "$manager" 2>/dev/null || { echo "$0: openbox did not start" >&2; exit 1; }
  ((SECONDS < guard)) ||
    { echo "$0: openbox did not say it was ready within $guard s" >&2; kill "$manager"; exit 1; }
  sleep 0.05
done
# The walk waits for each window's title bar under it.
VAREMO_WINDOW_MANAGER="$wm" "$@"
status=$?
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit "$status"
