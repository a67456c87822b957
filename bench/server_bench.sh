#!/usr/bin/env bash
# Runs bench/server_bench of a build (default build-rel) with a throw-away
# PostgreSQL cluster for its PostgreSQL runs; more arguments go to the bench.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-rel}
shift || true
cluster=$(bash scripts/pg_cluster.sh start)
read -r pg_dir pg_uri pg_password <<<"$cluster"
root=$(pwd)
# The cluster goes at the end, and the run's own status is kept.
trap 'status=$?; bash "$root/scripts/pg_cluster.sh" remove "$pg_dir" || true; exit $status' EXIT
PELORIN_BENCH_POSTGRESQL="$pg_uri" PGPASSWORD="$pg_password" "$build/bench/server_bench" "$@"
