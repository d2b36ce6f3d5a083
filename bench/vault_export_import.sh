#!/usr/bin/env bash
# Exports a vault CSV of 20 MB and of 80 MB from the fake server (to a file and to standard output) and imports
# 5,000 rows into it; reports wall time and peak memory (max RSS) of each run. The export streams, so its peak
# memory should not grow with the file.
#
#   bench/vault_export_import.sh [path/to/orvane] [small MB] [large MB] [rows]
#
# Needs python3, curl and GNU time (/usr/bin/time).
set -euo pipefail

HERE="$(cd "$(dirname "$0")" && pwd)"
ROOT="$(dirname "$HERE")"
ORVANE="${1:-$ROOT/build/orvane}"
SMALL_MB="${2:-20}"
LARGE_MB="${3:-80}"
ROWS="${4:-5000}"

# shellcheck source=bench/fake_server.sh
. "$HERE/fake_server.sh"
start_fake_server vault

sign_in_alice_with_vault

run() {  # label, then the command: one line of wall seconds and max RSS
  local label="$1"; shift
  SSL_CERT_FILE="$CA" /usr/bin/time -f "%e %M" -o "$WORK/time" "$@" 2>"$WORK/err" || {
    echo "$label failed:" >&2; cat "$WORK/err" >&2; exit 1; }
  read -r wall rss <"$WORK/time"
  printf '%-34s %8.2f s %9d KB max RSS\n' "$label" "$wall" "$rss"
}

for MB in "$SMALL_MB" "$LARGE_MB"; do
  control POST /_vault/export "{\"generate_bytes\": $((MB * 1000 * 1000))}" >/dev/null
  run "export ${MB} MB to a file" "$ORVANE" "-Duser.home=$WORK/home" vault export --personal --file "$WORK/export.csv"
  printf '%-34s %d bytes\n' "  file written" "$(stat -c %s "$WORK/export.csv")"
  run "export ${MB} MB to standard output" sh -c "\"\$0\" -Duser.home=\"\$1\" vault export --personal >/dev/null" \
    "$ORVANE" "$WORK/home"
  rm -f "$WORK/export.csv"
done

python3 - "$WORK/import.csv" "$ROWS" <<'EOF'
import sys
with open(sys.argv[1], "w") as f:
    f.write("name,color,url,username,password,totp,enddate,warningperiod,comment\n")
    for i in range(int(sys.argv[2])):
        f.write(f'record {i},GREEN,https://host.example/{i},user{i},"pass,{i}",,2030-01-31,TWO_WEEKS,"note\n{i}"\n')
EOF
run "import ${ROWS} rows" "$ORVANE" "-Duser.home=$WORK/home" vault import --personal --file "$WORK/import.csv"
COUNT="$(control GET /_vault/state | python3 -c 'import json,sys; print(sum(len(v) for v in json.load(sys.stdin)["vaults"].values()))')"
printf '%-34s %s\n' "  records in the vault" "$COUNT"
[ "$COUNT" -eq "$ROWS" ] || { echo "the vault holds $COUNT records, not $ROWS" >&2; exit 1; }
