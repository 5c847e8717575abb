#!/usr/bin/env bash
# Sets up what is missing, builds Release and starts Varemo with the simulated instruments (the Lumet too, unless
# VEX_HID_BACKEND is set).
set -euo pipefail
cd "$(dirname "$0")"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  if [[ "${VAREMO_OFFSCREEN:-}" == "1" ]]; then
    export QT_QPA_PLATFORM=offscreen
  else
    echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "To run without one: VAREMO_OFFSCREEN=1 ./run.sh" >&2
    exit 1
  fi
fi
# Compile jobs: VAREMO_JOBS, else one per core.
jobs="${VAREMO_JOBS:-$(nproc)}"
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "VAREMO_JOBS must be a number of jobs, 1 or more (it is '$jobs')." >&2; exit 2; }
bash tools/ensure-packages.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVAREMO_TESTS=ON -DVAREMO_BENCH=ON >/dev/null
cmake --build build/release --target Varemo -j"$jobs"
# The simulated Lumet only when the user has not chosen a backend: a real one stays reachable.
export VEX_HID_BACKEND="${VEX_HID_BACKEND-sim}"
exec build/release/bin/Varemo "$@"
