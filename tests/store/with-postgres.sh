#!/usr/bin/env bash
# Runs a command beside a throwaway PostgreSQL server: initdb in a fresh folder under /tmp, listening on
# 127.0.0.1 on a free port with its socket in that folder, run by an unprivileged user when we are root
# (PostgreSQL refuses root). The server is stopped and its folder removed however the command ends.
# The command finds it through TAVORN_PG_PORT, PGPASSFILE (passwords of the roles below) and
# TAVORN_PG_CTL (stop|start, to take the server away mid-test).
#   tavorn_owner   owns the database tavorn_results (creates the tables)
#   tavorn_writer  may select and insert: enough to add runs
#   tavorn_reader  may only select
set -euo pipefail
bin=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
folder=$(mktemp -d /tmp/tavorn-pg.XXXXXX)
as=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$folder"
  as=(runuser -u nobody --)
fi
cleanup() {
  "${as[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$folder"
}
trap cleanup EXIT
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
printf 'owner-secret\n' > "$folder/owner.pw"
chmod 644 "$folder/owner.pw"
"${as[@]}" "$bin/initdb" -D "$folder/data" -U tavorn_owner --pwfile="$folder/owner.pw" --auth-local=trust \
  --auth-host=scram-sha-256 >"$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log"; exit 1; }
cat > "$folder/ctl" <<CTL
#!/usr/bin/env bash
exec ${as[*]} "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -m fast \
  -o "-c listen_addresses=127.0.0.1 -p $port -k $folder" "\$1" >/dev/null
CTL
chmod 755 "$folder/ctl"
"$folder/ctl" start || { cat "$folder/server.log"; exit 1; }
"${as[@]}" "$bin/psql" -q -h "$folder" -p "$port" -U tavorn_owner -d postgres -v ON_ERROR_STOP=1 <<'SQL'
CREATE DATABASE tavorn_results OWNER tavorn_owner;
CREATE ROLE tavorn_writer LOGIN PASSWORD 'writer-secret';
CREATE ROLE tavorn_reader LOGIN PASSWORD 'reader-secret';
SQL
# The grants of docs/lab-guide.md, given before the program creates its tables.
"${as[@]}" "$bin/psql" -q -h "$folder" -p "$port" -U tavorn_owner -d tavorn_results -v ON_ERROR_STOP=1 <<'SQL'
ALTER DEFAULT PRIVILEGES FOR ROLE tavorn_owner IN SCHEMA public GRANT SELECT, INSERT ON TABLES TO tavorn_writer;
ALTER DEFAULT PRIVILEGES FOR ROLE tavorn_owner IN SCHEMA public GRANT SELECT ON TABLES TO tavorn_reader;
SQL
pgpass="$folder/pgpass"
{
  echo "127.0.0.1:$port:*:tavorn_owner:owner-secret"
  echo "127.0.0.1:$port:*:tavorn_writer:writer-secret"
  echo "127.0.0.1:$port:*:tavorn_reader:reader-secret"
} > "$pgpass"
chmod 600 "$pgpass"
export TAVORN_PG_PORT=$port PGPASSFILE=$pgpass TAVORN_PG_CTL="$folder/ctl"
"$@"
