#!/usr/bin/env bash
# Brings the translation sources (translations/Varemo_<code>.ts) in step with the code: new texts come in
# unfinished, texts the code no longer has are dropped. The build turns the sources into the .qm files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
declare -A languages=([eng]=en [jpn]=ja_JP [zho]=zh_CN [deu]=de_DE [fra]=fr_FR [spa]=es_ES [ita]=it_IT [pol]=pl_PL
                      [rus]=ru_RU [por]=pt_PT)
for code in "${!languages[@]}"; do
  lupdate -silent -no-obsolete -locations none -source-language en -target-language "${languages[$code]}" \
    app files mainwindow chart settings -ts "translations/Varemo_$code.ts"
done
