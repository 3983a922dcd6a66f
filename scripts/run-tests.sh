#!/usr/bin/env bash
# Installs what is missing, checks that every include points down the layers, builds the tests with
# AddressSanitizer and UBSan and runs every test, then builds the fuzz targets with clang, replays their seed
# corpora and fuzzes each for a short time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
python3 scripts/check-layers.py
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize
cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz
