#!/usr/bin/env bash
# Runs part K of N of a QtTest program: every N-th of its test functions from the K-th on, so that a long program
# runs as N tests that CTest spreads over the cores. A function added later falls into a part by itself.
#   run_part.sh PROGRAM K N
# A part that would run nothing fails and says why: a listing that failed or was empty, or a K beyond the
# functions, would otherwise pass with no test run.
set -euo pipefail
(($# == 3)) || { echo "usage: $0 PROGRAM K N" >&2; exit 2; }
program="$1"
part="$2"
parts="$3"
[[ "$part" =~ ^[1-9][0-9]*$ && "$parts" =~ ^[1-9][0-9]*$ ]] && ((part <= parts)) ||
  { echo "$0: part '$part' of '$parts': K and N must be whole numbers with 1 <= K <= N" >&2; exit 2; }
status=0
listing="$("$program" -functions)" || status=$?
((status == 0)) ||
  { echo "$program -functions failed (exit status $status): its test functions are unknown" >&2; exit 1; }
mapfile -t functions < <(sed -n 's/()$//p' <<<"$listing")
((${#functions[@]})) || { echo "$program -functions listed no test function" >&2; exit 1; }
chosen=()
for ((i = part - 1; i < ${#functions[@]}; i += parts)); do
  chosen+=("${functions[i]}")
done
((${#chosen[@]})) ||
  { echo "$program has ${#functions[@]} test functions, none for part $part of $parts" >&2; exit 1; }
exec "$program" "${chosen[@]}"
