#!/usr/bin/env bash
# Writes the demo data folder demo/ anew as the workbook writes it: every lab number's hub opened,
# each stored result's dialog confirmed, the hub closed with "Schließen", and "Material
# aktualisieren" with the lab number's own material, repeated until nothing changes. Run it after a
# change to how stored results are judged or written; the window test DemoDaten.* then finds the
# demo unchanged by the same walk. Review the result with git diff demo/ before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
kalmora_install_packages
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "${KALMORA_JOBS:-$(nproc)}" --target werk_labnr_ui_uitest
KALMORA_DEMO_SCHREIBEN=1 QT_QPA_PLATFORM="offscreen:configfile=$PWD/testing/ui/offscreen.json" \
  build/werk_labnr_ui_uitest \
  --gtest_filter='DemoDaten.*'
