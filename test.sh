#!/usr/bin/env bash
# Installs what is missing, builds and runs all tests.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kalmora_install_packages
kalmora_german_locale
kalmora_build
kalmora_start_xvfb
ctest --test-dir build --output-on-failure -j "$(nproc)"
