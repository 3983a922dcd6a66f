#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; arguments go to the game. With --sanitize first,
# the game is built and run with AddressSanitizer and UBSan instead, its leak check ignoring the system
# libraries listed in tests/lsan-suppressions.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ "${1:-}" = "--sanitize" ]; then
  shift
  cmake --preset sanitize
  cmake --build --preset sanitize --target zorbalo
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan-suppressions.txt}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
  # The window surface without OpenGL: a software GL driver unloaded before the leak check leaves blocks that
  # no suppression can name (tests/lsan-suppressions.txt).
  export SDL_FRAMEBUFFER_ACCELERATION="${SDL_FRAMEBUFFER_ACCELERATION:-0}"
  exec build/sanitize/src/zorbalo "$@"
fi
cmake --preset release
cmake --build --preset release --target zorbalo
exec build/release/src/zorbalo "$@"
