#!/usr/bin/env bash
# Checks that building the screenshot driver also builds every program its entries start from the driver's own
# folder (QCoreApplication::applicationDirPath() + "/name"), since tests/gui/screens.sh builds the driver alone:
#   programs_built.sh BUILDDIR SOURCEDIR...
# Asks the Ninja build graph; exits 77 (skipped) under another generator.
set -euo pipefail
(($# >= 2)) || { echo "usage: $0 BUILDDIR SOURCEDIR..." >&2; exit 2; }
build="$1"
shift

[[ -f "$build/build.ninja" ]] || { echo "not a Ninja build tree: $build" >&2; exit 77; }
inputs="$(ninja -C "$build" -t inputs varemo_screens)" || { echo "ninja cannot list the driver's inputs" >&2; exit 77; }

mapfile -t programs < <(grep -rhoE --include='*.cpp' 'applicationDirPath\(\) \+ QStringLiteral\("/[A-Za-z0-9_.-]+"\)' "$@" |
                        sed -E 's/.*"\/(.*)"\)$/\1/' | sort -u)
if ((${#programs[@]} == 0)); then
  echo "no started program found in $* (has the way programs are started changed?)" >&2
  exit 1
fi
failed=0
for program in "${programs[@]}"; do
  if grep -qx "bin/$program" <<<"$inputs"; then
    echo "built with the driver: $program"
  else
    echo "FAIL: the driver's entries start $program, which building varemo_screens does not build" >&2
    failed=1
  fi
done
exit "$failed"
