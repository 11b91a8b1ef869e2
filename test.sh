#!/usr/bin/env bash
# Installs what is missing, checks the includes and the formatting, builds and runs all tests.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
KALMORA_PACKAGES+=(python3 clang-format)      # the include and format checks
KALMORA_PACKAGES+=(xvfb xauth poppler-utils)  # the screen tests; the PDF tests read text and pixels
kalmora_install_packages
kalmora_german_locale
python3 scripts/check_includes.py
scripts/check_format.sh
kalmora_build
kalmora_start_xvfb
ctest --test-dir build --output-on-failure -j "$(nproc)"
