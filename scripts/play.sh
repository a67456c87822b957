#!/usr/bin/env bash
# Set up, build (incrementally) and run the game. Arguments go to the game,
# e.g. scripts/play.sh --headless --frames 10
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target pelorin
exec "$BUILD_DIR/app/pelorin" "$@"
