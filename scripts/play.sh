#!/usr/bin/env bash
# Set up, build (incrementally) and run the game, optimised, in a build
# directory of its own (the tests keep the Debug build in build/).
# Arguments go to the game, e.g. scripts/play.sh --headless --frames 10
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${PLAY_BUILD_DIR:-build-release}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target pelorin
exec "$BUILD_DIR/app/pelorin" "$@"
