#!/usr/bin/env bash
# The translation sources are in step with the code: lupdate run on a copy of each changes nothing.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for source in "$root"/translations/Varemo_*.ts; do
  copy="$work/$(basename "$source")"
  cp "$source" "$copy"
  (cd "$root" && lupdate -silent -no-obsolete -locations none app files mainwindow chart settings -ts "$copy" \
     >/dev/null 2>&1)
  if ! cmp -s "$source" "$copy"; then
    echo "$(basename "$source") is not in step with the code (run tools/update-translations.sh):"
    diff "$source" "$copy" | head -20
    status=1
  fi
done
exit $status
