#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command against a private, throwaway PostgreSQL cluster: initdb and
# pg_ctl on a Unix socket in a temporary folder, the lab server's schema and
# roles from SQL_DIR loaded, login roles for a lab machine and a teacher. The
# cluster is always stopped and removed afterwards.
#   with_postgres.sh SQL_DIR COMMAND [ARGUMENTS...]
# The command finds the server in VELMORA_TEST_SERVER (a libpq connection
# string without a user) and can stop and start it again with
# VELMORA_TEST_SERVER_STOP and VELMORA_TEST_SERVER_START (shell commands).
# PostgreSQL refuses to run as root: as root, the cluster runs as the system
# user velmora-test, made when missing.
set -eu
sql_dir=$1
shift
pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$pg_bin" ] || [ ! -x "$pg_bin/initdb" ]; then
    echo "PostgreSQL's server is not installed (Debian: postgresql); skipping." >&2
    exit 77
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/velmora-pg.XXXXXX")
as_user=""
if [ "$(id -u)" -eq 0 ]; then
    user=velmora-test
    id -u "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
    chown "$user" "$dir"
    as_user="runuser -u $user --"
fi
pg_ctl="$as_user $pg_bin/pg_ctl -D $dir/data -l $dir/server.log -w"
cleanup() {
    $pg_ctl -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if ! $as_user "$pg_bin/initdb" -D "$dir/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 \
    >"$dir/initdb.log" 2>&1; then
    cat "$dir/initdb.log" >&2
    exit 1
fi
# No TCP at all: only the socket in the temporary folder. Durability is not
# what these tests are about, so no fsync.
options="-k $dir -c listen_addresses= -c fsync=off -c max_connections=100"
if ! $pg_ctl -o "$options" start >/dev/null; then
    cat "$dir/server.log" >&2
    exit 1
fi

psql="$pg_bin/psql -X -q -v ON_ERROR_STOP=1 -h $dir -U postgres"
$psql -d postgres -c "CREATE DATABASE velmora"
$psql -d velmora -f "$sql_dir/schema.sql"
$psql -d velmora -f "$sql_dir/roles.sql"
$psql -d velmora -c "CREATE ROLE lab_machine LOGIN IN ROLE velmora_student; CREATE ROLE teacher LOGIN IN ROLE velmora_teacher;"

export VELMORA_TEST_SERVER="host=$dir dbname=velmora"
export VELMORA_TEST_SERVER_STOP="$pg_ctl -m fast stop"
export VELMORA_TEST_SERVER_START="$pg_ctl -o '$options' start"
"$@"
