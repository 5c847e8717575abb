#!/usr/bin/env bash
# Sets up what is missing, builds everything with AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
export LANG=C.UTF-8
stage_start=$SECONDS
stage() { echo "== $1: $((SECONDS - stage_start)) s"; stage_start=$SECONDS; }
# Compile jobs: VAREMO_JOBS, else one per core.
jobs="${VAREMO_JOBS:-$(nproc)}"
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "VAREMO_JOBS must be a number of jobs, 1 or more (it is '$jobs')." >&2; exit 2; }
bash tools/ensure-packages.sh
stage "packages"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAREMO_SANITIZE=ON
stage "configure"
cmake --build build/test -j"$jobs"
stage "build"
status=0
ctest --test-dir build/test --output-on-failure -j"$(nproc)" || status=$?
stage "tests"
# As root, the read-only folder cases are written without root's permission override; show that they ran.
if [ "$(id -u)" = 0 ]; then
    echo "== read-only folder cases written by root without its permission override:" \
        "$(grep -c 'read-only folder: written by root without its permission override' build/test/Testing/Temporary/LastTest.log || true)"
fi
exit $status
