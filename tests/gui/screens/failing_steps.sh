#!/usr/bin/env bash
# Checks that a failed or stuck step ends its walk with the failure, none hanging:
#   failing_steps.sh DRIVER
# DRIVER is the screenshot driver built over failing_entries.cpp; each entry runs offscreen in a fresh HOME, with a
# step limit of a few seconds, and must end with status 1 and its failure on stderr.
set -uo pipefail
(($# == 1)) || { echo "usage: $0 DRIVER" >&2; exit 2; }
driver="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# entry | what its stderr says
cases=(
  "failing_dialog|failing_dialog: no scene"
  "stuck_step|stuck_step: step start did not end within 5 s"
  "workflow_failing_dialog|run failing, step dialog: no scene"
)
failed=0
for line in "${cases[@]}"; do
  entry="${line%%|*}"
  said="${line#*|}"
  mkdir -p "$work/$entry/home"
  # Far above the step limit: only a hang reaches it.
  timeout -k 10 180 env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$work/$entry/home" \
    QT_QPA_PLATFORM=offscreen VEX_HID_BACKEND=sim VAREMO_STEP_LIMIT_S=5 \
    "$driver" --entry "$entry" --out "$work/out" --dry-run 2>"$work/$entry/stderr"
  status=$?
  if ((status == 124 || status == 137)); then
    echo "FAIL $entry: hung" >&2
    failed=1
  elif ((status != 1)); then
    echo "FAIL $entry: ended with status $status, not 1" >&2
    failed=1
  elif ! grep -qF "$said" "$work/$entry/stderr"; then
    echo "FAIL $entry: stderr does not say \"$said\"" >&2
    failed=1
  else
    echo "ok $entry: $said"
    continue
  fi
  sed 's/^/    /' "$work/$entry/stderr" >&2
done
exit "$failed"
