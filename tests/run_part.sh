#!/usr/bin/env bash
# Runs part K of N of a QtTest program: every N-th of its test functions from the K-th on, so that a long program
# runs as N tests that CTest spreads over the cores. A function added later falls into a part by itself.
#   run_part.sh PROGRAM K N
set -euo pipefail
(($# == 3)) || { echo "usage: $0 PROGRAM K N" >&2; exit 2; }
program="$1"
part="$2"
parts="$3"
mapfile -t functions < <("$program" -functions | sed -n 's/()$//p')
chosen=()
for ((i = part - 1; i < ${#functions[@]}; i += parts)); do
  chosen+=("${functions[i]}")
done
((${#chosen[@]})) || { echo "$program has no test function for part $part of $parts" >&2; exit 1; }
exec "$program" "${chosen[@]}"
