#!/usr/bin/env bash
# Set up, build (incrementally) and run the game, optimised, in a build
# directory of its own (the tests keep the Debug build in build/).
# Arguments go to the game, e.g. scripts/play.sh --headless --frames 10
#
# The game server (pelorin-server) runs beside it on a free loopback port,
# its data in the directory next to the game's ("<data dir>-server"), and
# stops when the game ends; --no-server plays against nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${PLAY_BUILD_DIR:-build-release}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target pelorin pelorin-server

server=1
data_dir=${PELORIN_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/pelorin}
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --no-server) server=0 ;;
    --data-dir) args+=("$1"); [ $# -gt 1 ] && { data_dir=$2; args+=("$2"); shift; } ;;
    *) args+=("$1") ;;
  esac
  shift
done

if [ "$server" = 0 ]; then
  exec "$BUILD_DIR/app/pelorin" ${args[@]+"${args[@]}"}
fi

server_dir="${data_dir%/}-server"
mkdir -p "$server_dir"
"$BUILD_DIR/server/pelorin-server" --port 0 --data-dir "$server_dir" --bundles "$BUILD_DIR/assets/AssetBundles" >"$server_dir/server.log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT

# The first line the server writes is "port N".
port=
for _ in $(seq 100); do
  port=$(sed -n '1s/^port \([0-9]*\)$/\1/p' "$server_dir/server.log" 2>/dev/null || true)
  [ -n "$port" ] && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$port" ]; then
  echo "play.sh: the game server did not start (see $server_dir/server.log); --no-server plays without it" >&2
  exit 1
fi

export PELORIN_SETTING_NET_API_HOST="127.0.0.1:$port"
export PELORIN_SETTING_NET_FILE_HOST="127.0.0.1:$port"
export PELORIN_SETTING_NET_PATH_ONLY_BASE="http://127.0.0.1:$port"
status=0
"$BUILD_DIR/app/pelorin" ${args[@]+"${args[@]}"} || status=$?
exit "$status"
