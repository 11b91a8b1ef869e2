#!/usr/bin/env bash
# Checks every C++ source against .clang-format without changing a file: prints what differs and
# exits 1 when anything does. Generated .inc tables stay as their generator writes them.
# CLANG_FORMAT names another clang-format binary.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}
status=0
while IFS= read -r -d '' f; do
  "$clang_format" --dry-run -Werror --style=file "$f" || status=1
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
exit "$status"
