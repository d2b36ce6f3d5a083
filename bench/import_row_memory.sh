#!/usr/bin/env bash
# Peak memory of `vault import` over one row made only of separators: a file of that row (it fails with "Invalid
# number of columns, must be 9" once the row ends), and the same row from a pipe that never ends (it fails at the
# import's size limit). Reports each run's message, its peak memory (max RSS), and the requests the fake server
# received, which must be none: a failing file sends nothing.
#
#   bench/import_row_memory.sh [path/to/orvane] [file MiB]
#
# Needs python3, curl and GNU time (/usr/bin/time). Not a test: it prints figures.
set -euo pipefail

HERE="$(cd "$(dirname "$0")" && pwd)"
ROOT="$(dirname "$HERE")"
ORVANE="${1:-$ROOT/build/orvane}"
FILE_MIB="${2:-64}"

# shellcheck source=bench/fake_server.sh
. "$HERE/fake_server.sh"
start_fake_server importrow

sign_in_alice_with_vault

# label, then the shell command of the run: its message (the last line of standard error), peak and requests.
run() {
  local label="$1"
  curl -sf -X DELETE "http://127.0.0.1:$CONTROL/_control/requests" >/dev/null
  # The run is expected to fail; GNU time reports its peak all the same.
  SSL_CERT_FILE="$CA" /usr/bin/time -f "%e %M" -o "$WORK/time" sh -c "$2" "$ORVANE" "$WORK" 2>"$WORK/err" || true
  # (GNU time puts a line on the failed exit before its figures.)
  read -r wall rss < <(tail -n 1 "$WORK/time")
  local requests
  requests="$(control GET /_control/requests | python3 -c 'import json,sys; print(len(json.load(sys.stdin)))')"
  printf '%-40s %8.2f s %9d KB max RSS, %s requests\n' "$label" "$wall" "$rss" "$requests"
  printf '  %s\n' "$(tail -n 1 "$WORK/err")"
}

head -c "$((FILE_MIB << 20))" /dev/zero | tr '\0' ',' >"$WORK/commas.csv"
run "a file of one row of ${FILE_MIB} MiB of commas" \
  '"$0" -Duser.home="$1/home" vault import --personal --file "$1/commas.csv"'
rm -f "$WORK/commas.csv"
run "an endless row of commas from a pipe" \
  'tr "\0" "," </dev/zero | "$0" -Duser.home="$1/home" vault import --personal --file /dev/stdin'
