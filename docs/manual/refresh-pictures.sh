#!/usr/bin/env bash
# Refreshes the manual's pictures from the screenshot driver:
#   docs/manual/refresh-pictures.sh [BUILDDIR]
# Runs the driver's entries that hold the chosen screens into a temporary folder and copies each chosen screen
# under its manual name into docs/manual/images/. BUILDDIR defaults to build/release.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build/release}"
images="$root/docs/manual/images"

# driver entry/screen -> manual picture
pictures=(
  "mainwindow_frame/frame_01_splash                 splash"
  "mainwindow_frame/frame_02_first_show             main-window-first-start"
  "mainwindow_frame/frame_03_about                  about"
  "mainwindow_frame/frame_05_prescanning            progress-prescanning"
  "mainwindow_frame/datalist_02_chart_menu          data-list-chart-menu"
  "mainwindow_display/display_04_patch_values       main-window"
  "mainwindow_display/display_05_measured_point     measured-point-tab"
  "mainwindow_display/instrument_02_colour_unmatch  colour-mismatch-warning"
  "mainwindow_display/files_02_rows_columns         chart-layout-rows-columns"
  "mainwindow_display/files_03_patch_order          select-patch-order"
  "chart_editor/editor_new_chart                    chart-editor-new"
  "chart_editor/editor_two_pages_qr                 chart-editor"
  "chart_editor/editor_scramble_tab                 chart-editor-scramble"
  "chart_patcharea/patcharea_regions                edit-patch-area"
  "chart_patcharea/patcharea_add_measure_point      add-measure-point"
  "chart_patcharea/patcharea_modify_chart           modify-chart"
  "settings_dialogs/settings_measure                settings-measurement-option"
  "settings_dialogs/settings_environment            settings-environment"
  "settings_dialogs/datagroup                       select-data-group"
  "settings_dialogs/connect_list                    instrument-connection-list"
  "settings_dialogs/connect_specify                 instrument-connection-address"
  "settings_dialogs/network                         network-settings"
  "settings_dialogs/printer                         add-printer"
  "settings_illuminant/illuminant_lumet             user-illuminant-lumet"
  "settings_illuminant/reminder                     periodic-calibration"
  "settings_diagnosis/diagnosis                     diagnose-instrument"
  "settings_diagnosis/standard_value                standard-setting"
  "settings_diagnosis/tile_step1                    tile-measurement"
  "settings_diagnosis/tolerance                     tolerance-setting"
  "mainwindow_density/density_01_select             select-template-instrument"
  "mainwindow_density/density_02_scanner_window     density-window-scanner"
  "mainwindow_density/density_10_handheld           density-window-handheld"
  "mainwindow_density/density_08_save_settings      save-measurement-data"
)

shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
entries=()
for line in "${pictures[@]}"; do
  read -r source _ <<<"$line"
  entry="${source%%/*}"
  [[ " ${entries[*]} " == *" $entry "* ]] || entries+=("$entry")
done
for entry in "${entries[@]}"; do
  # --only takes a prefix: an entry whose name starts another's would run twice, which only costs time.
  bash "$root/tests/gui/screens.sh" --only "$entry" "$shots" "$build"
done

mkdir -p "$images"
for line in "${pictures[@]}"; do
  read -r source name <<<"$line"
  # The driver shoots the whole screen; the black around the program's windows is cut away.
  convert "$shots/$source.png" -bordercolor black -border 1 -trim +repage "$images/$name.png"
done
echo "${#pictures[@]} pictures in $images"
