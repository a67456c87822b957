#!/usr/bin/env bash
# A throw-away PostgreSQL cluster on a loopback port, for the tests and the
# benchmark. Run as root, the cluster belongs to the postgres user (initdb
# refuses root).
#   pg_cluster.sh start         a new cluster in a temporary directory; prints
#                               "DIR URI PASSWORD" (user pelorin, database pelorin)
#   pg_cluster.sh stop DIR      stops it, keeping its data
#   pg_cluster.sh resume DIR    starts it again on the same port
#   pg_cluster.sh remove DIR    stops it and deletes it
# PELORIN_PG_OPTIONS adds server settings ("-c name=value ...") at start.
set -euo pipefail

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1 || true)
[ -n "$bindir" ] || bindir=$(dirname "$(command -v initdb)")

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

start_on() {  # DIR PORT
  as_owner "$bindir/pg_ctl" -D "$1/data" -l "$1/log" -w -t 30 -o \
    "-p $2 -c listen_addresses=127.0.0.1 -c unix_socket_directories=$1 -c max_connections=400 ${PELORIN_PG_OPTIONS:-}" \
    start >/dev/null
}

case "${1:-}" in
  start)
    dir=$(mktemp -d /tmp/pelorin-pg.XXXXXX)
    chmod 755 "$dir"
    password=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
    printf '%s\n' "$password" >"$dir/password"
    chmod 600 "$dir/password"
    [ "$(id -u)" -ne 0 ] || chown -R postgres "$dir"
    as_owner "$bindir/initdb" -D "$dir/data" -U pelorin --pwfile="$dir/password" \
      --auth-host=scram-sha-256 --auth-local=trust -E UTF8 --no-locale --no-sync >"$dir/initdb.log"
    # Below the range the kernel hands out to port-0 listeners and outgoing
    # connections, so the port is still free when a stopped cluster resumes.
    top=$(awk '{print $1}' /proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || echo 0)
    [ "${top:-0}" -gt 21000 ] || top=60000
    for _ in $(seq 20); do
      port=$((20000 + RANDOM % (top - 20000)))
      if start_on "$dir" "$port" 2>/dev/null; then
        echo "$port" >"$dir/port"
        as_owner "$bindir/createdb" -h "$dir" -p "$port" -U pelorin pelorin
        echo "$dir postgresql://pelorin@127.0.0.1:$port/pelorin $password"
        exit 0
      fi
    done
    echo "pg_cluster: no port to start on (see $dir/log)" >&2
    exit 1
    ;;
  stop)
    as_owner "$bindir/pg_ctl" -D "$2/data" -m fast -w stop >/dev/null
    ;;
  resume)
    start_on "$2" "$(cat "$2/port")"
    ;;
  remove)
    [ -f "$2/data/postmaster.pid" ] && as_owner "$bindir/pg_ctl" -D "$2/data" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$2"
    ;;
  *)
    echo "usage: pg_cluster.sh start | stop DIR | resume DIR | remove DIR" >&2
    exit 2
    ;;
esac
