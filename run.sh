#!/usr/bin/env bash
# Installs what is missing, builds, prepares the demo data folder and starts the suite on it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kalmora_install_packages
# Only the programs and their reference data; ./test.sh builds the tests.
kalmora_build werke werk sortel kontabu makepdf systemdaten

# The demo data is copied once, so working with it never changes the repository.
if [ ! -d demo-run ]; then
  cp -a demo demo-run
fi
printf '%s\r\n' "$PWD/demo-run" > build/datenpfad.txt

if [ -x build/werke ]; then
  exec build/werke
fi
exec build/werk "$PWD/demo-run/#daten/#werke/#240312081530.werk"
