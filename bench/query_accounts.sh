#!/usr/bin/env bash
# Times `orvane query accounts` over 10,000 accounts (100 pages of 100) from the fake server against curl fetching
# the same 100 pages in one invocation (one connection), and reports wall and CPU time of both, their ratios, and
# how many TLS connections each used.
#
#   bench/query_accounts.sh [path/to/orvane] [runs]
#
# Needs python3, curl and GNU time (/usr/bin/time).
set -euo pipefail

HERE="$(cd "$(dirname "$0")" && pwd)"
ROOT="$(dirname "$HERE")"
ORVANE="${1:-$ROOT/build/orvane}"
RUNS="${2:-5}"
ACCOUNTS=10000
PAGE=100

# shellcheck source=bench/fake_server.sh
. "$HERE/fake_server.sh"
start_fake_server query
control POST /_query/generate "{\"accounts\": $ACCOUNTS}" >/dev/null

sign_in_alice

# curl: the same 100 requests, each with its own "Range", in one invocation (--next keeps the connection).
CURL_ARGS=()
for ((first = 0; first < ACCOUNTS; first += PAGE)); do
  [ "$first" -gt 0 ] && CURL_ARGS+=(--next)
  CURL_ARGS+=(-s -f --cacert "$CA" -o /dev/null -H "Authorization: Bearer $TOKEN"
    -H "Accept: application/vnd.calvost.orvane+json;version=v87" -H "Range: items=$first-$((first + PAGE - 1))"
    "$BASE/orvane/rest/v1/account?sort=asc-username")
done

connections() {  # distinct TLS connections among the logged requests of the account list
  control GET /_control/requests |
    python3 -c 'import json,sys; r=[x for x in json.load(sys.stdin) if x["path"]=="/orvane/rest/v1/account"]; print(len(r), len({x["connection"] for x in r}))'
}

measure() {  # name, command...: prints "wall user sys" of each run, then the requests and connections of the last
  local name="$1"; shift
  for ((run = 0; run < RUNS; run++)); do
    control DELETE /_control/requests >/dev/null
    SSL_CERT_FILE="$CA" /usr/bin/time -f "%e %U %S" -o "$WORK/time" "$@" >"$WORK/out.$name" 2>"$WORK/err.$name"
    cat "$WORK/time"
  done >"$WORK/times.$name"
  connections >"$WORK/conn.$name"
}

measure orvane "$ORVANE" "-Duser.home=$WORK/home" query accounts
ROWS=$(($(wc -l <"$WORK/out.orvane") - 1))
[ "$ROWS" -eq "$ACCOUNTS" ] || { echo "orvane printed $ROWS accounts, not $ACCOUNTS" >&2; cat "$WORK/err.orvane" >&2; exit 1; }
measure curl curl "${CURL_ARGS[@]}"

python3 - "$WORK" "$RUNS" <<'EOF'
import statistics, sys
work, runs = sys.argv[1], int(sys.argv[2])
def load(name):
    rows = [tuple(map(float, line.split())) for line in open(f"{work}/times.{name}") if line.strip()]
    wall = statistics.median(r[0] for r in rows)
    cpu = statistics.median(r[1] + r[2] for r in rows)
    requests, connections = open(f"{work}/conn.{name}").read().split()
    return wall, cpu, requests, connections
o, c = load("orvane"), load("curl")
print(f"{'':8}{'wall s':>9}{'cpu s':>9}{'requests':>10}{'connections':>13}   (median of {runs} runs)")
for name, (wall, cpu, requests, connections) in (("orvane", o), ("curl", c)):
    print(f"{name:8}{wall:9.3f}{cpu:9.3f}{requests:>10}{connections:>13}")
print(f"ratio orvane/curl: wall {o[0] / c[0]:.2f}, cpu {o[1] / max(c[1], 0.001):.2f}")
EOF
