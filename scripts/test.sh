#!/usr/bin/env bash
# Set up, build (incrementally) and run every test, the server's on both of
# its stores: a throw-away PostgreSQL cluster runs for the length of the run
# (PELORIN_TEST_POSTGRESQL and PGPASSWORD point the tests at it) and is
# removed at the end, also when a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"

cluster=$(bash scripts/pg_cluster.sh start)
read -r pg_dir pg_uri pg_password <<<"$cluster"
root=$(pwd)
# The cluster goes at the end, and the run's own status is kept.
trap 'status=$?; bash "$root/scripts/pg_cluster.sh" remove "$pg_dir" || true; exit $status' EXIT
export PELORIN_TEST_POSTGRESQL="$pg_uri" PGPASSWORD="$pg_password"
echo "test: PostgreSQL at $pg_uri"

cd "$BUILD_DIR"
ctest --output-on-failure -j"$(nproc)" "$@"
