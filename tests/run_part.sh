#!/usr/bin/env bash
# Runs part K of N of a QtTest program: every N-th of its test cases from the K-th on, so that a long program
# runs as N tests that CTest spreads over the cores. A case is a test function, or one row of a data-driven one:
# a heavy table is spread over the parts rather than weighing on one. A function or row added later falls into
# a part by itself.
#   run_part.sh PROGRAM K N
# A part that would run nothing fails and says why: a listing that failed or was empty, or a K beyond the
# cases, would otherwise pass with no test run; so does a listing that names a function twice.
set -euo pipefail
(($# == 3)) || { echo "usage: $0 PROGRAM K N" >&2; exit 2; }
program="$1"
part="$2"
parts="$3"
[[ "$part" =~ ^[1-9][0-9]*$ && "$parts" =~ ^[1-9][0-9]*$ ]] && ((part <= parts)) ||
  { echo "$0: part '$part' of '$parts': K and N must be whole numbers with 1 <= K <= N" >&2; exit 2; }
status=0
# One line a case: "Class function" for a function without rows, "Class function row" for each row.
listing="$("$program" -datatags)" || status=$?
((status == 0)) ||
  { echo "$program -datatags failed (exit status $status): its test functions are unknown" >&2; exit 1; }
cases=()
declare -A seen=()
previous=""
while read -r class function row; do
  [[ "$class" =~ ^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$ && "$function" =~ ^[A-Za-z_][A-Za-z0-9_]*$ ]] ||
    continue
  if [[ -n "${seen[$function]:-}" && ("$function" != "$previous" || -z "$row") ]]; then
    echo "$program -datatags lists $function twice" >&2
    exit 1
  fi
  previous="$function"
  # Rows of a table given to the whole program are run with each function, not one by one.
  case="$function"
  [[ -z "$row" || "$row" == *__global__* ]] || case="$function:$row"
  # Rows that share a name run together: QtTest runs every row of the name it is given.
  [[ -n "${seen[$case]:-}" ]] && continue
  seen[$case]=1
  seen[$function]=1
  cases+=("$case")
done <<<"$listing"
((${#cases[@]})) || { echo "$program -datatags listed no test function" >&2; exit 1; }
chosen=()
for ((i = part - 1; i < ${#cases[@]}; i += parts)); do
  chosen+=("${cases[i]}")
done
((${#chosen[@]})) ||
  { echo "$program has ${#cases[@]} test cases, none for part $part of $parts" >&2; exit 1; }
exec "$program" "${chosen[@]}"
