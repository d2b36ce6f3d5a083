#!/usr/bin/env bash
# Seven client-credentials sign-ins started together over a credentials file of 100,000 sessions, against the
# fake server: the server holds every token request until all seven runs have read the file, then lets them go
# at once, so their ends queue for the lock on the configuration directory. Each run holds the lock for its merge
# and write alone; every sign-in must end with status 0 and keep its session, each under its own index. Prints
# how long each run took after the release and how long the last one waited.
#
#   bench/parallel_sign_ins.sh [path/to/orvane] [sessions] [sign-ins]
#
# Not a test: it prints figures, and fails when a session is lost.
set -euo pipefail

HERE="$(cd "$(dirname "$0")" && pwd)"
ROOT="$(dirname "$HERE")"
ORVANE="${1:-$ROOT/build/orvane}"
SESSIONS="${2:-100000}"
SIGN_INS="${3:-7}"
# shellcheck source=bench/fake_server.sh
. "$HERE/fake_server.sh"
start_fake_server parallel-sign-ins

mkdir -p "$WORK/home/.orvane"
chmod 700 "$WORK/home/.orvane"
python3 - "$WORK/home/.orvane/credentials.json" "$SESSIONS" <<'PY'
import datetime, json, os, sys
path, count = sys.argv[1], int(sys.argv[2])
expires = (datetime.datetime.now(datetime.timezone.utc) + datetime.timedelta(hours=12)).strftime("%Y-%m-%dT%H:%M:%SZ")
sessions = {str(i): {"index": i, "uri": "https://orvane%d.example.com/" % i, "clientId": "bench-client",
                     "clientCredentialsGrant": False, "storeSecret": False, "username": "user%d" % i,
                     "authPartyId": 1000 + i, "accessToken": "token-%d" % i, "accessTokenExpiresAt": expires}
            for i in range(1, count + 1)}
fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
with os.fdopen(fd, "w") as out:
    json.dump({"lastActive": count, "credentials": sessions}, out)
PY

for n in $(seq 1 "$SIGN_INS"); do
  control POST /_control/clients "{\"client_id\": \"app-$n\", \"secret\": \"s-app-$n\", \"name\": \"Robot app-$n\"}" >/dev/null
done
control POST /_control/hold '{"name": "POST /login/oauth2/token"}' >/dev/null

pids=()
for n in $(seq 1 "$SIGN_INS"); do
  ( status=0
    SSL_CERT_FILE="$CA" "$ORVANE" "-Duser.home=$WORK/home" login --uri "$BASE/" --client-credentials-grant \
      --client-id "app-$n" --client-secret "s-app-$n" --store-secret >"$WORK/out.$n" 2>"$WORK/err.$n" || status=$?
    echo "$status" >"$WORK/status.$n"; date +%s.%N >"$WORK/end.$n" ) &
  pids+=($!)
done
# Every run has read the file once all token requests have come.
for _ in $(seq 1 1200); do
  held="$(control GET /_control/requests | python3 -c 'import json,sys; print(sum(r["path"] == "/login/oauth2/token" for r in json.load(sys.stdin)))')"
  [ "$held" -ge "$SIGN_INS" ] && break
  sleep 0.1
done
[ "$held" -ge "$SIGN_INS" ] || { echo "only $held of $SIGN_INS sign-ins asked for a token" >&2; exit 1; }
released="$(date +%s.%N)"
control POST /_control/release '{"name": "POST /login/oauth2/token"}' >/dev/null
for pid in "${pids[@]}"; do wait "$pid"; done

python3 - "$WORK" "$SIGN_INS" "$SESSIONS" "$released" <<'PY'
import json, sys
work, sign_ins, sessions, released = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
failed = False
ends = []
for n in range(1, sign_ins + 1):
    status = int(open(f"{work}/status.{n}").read())
    end = float(open(f"{work}/end.{n}").read())
    ends.append(end - released)
    err = open(f"{work}/err.{n}").read().strip()
    print(f"sign-in app-{n}: status {status}, ended {end - released:6.2f} s after the release" + (f"   {err}" if err else ""))
    failed |= status != 0
data = json.load(open(f"{work}/home/.orvane/credentials.json"))
stored = data["credentials"]
clients = sorted(s["clientId"] for s in stored.values() if s["clientId"] != "bench-client")
misplaced = [k for k, s in stored.items() if s["index"] != int(k)]
print(f"{len(stored)} sessions stored ({sessions} before), sign-ins kept: {len(clients)} of {sign_ins}"
      f", sessions not under their index: {len(misplaced)}; the last run ended {max(ends):.2f} s after the release")
if failed or clients != sorted(f"app-{n}" for n in range(1, sign_ins + 1)) or misplaced or len(stored) != sessions + sign_ins:
    print("a sign-in was lost", file=sys.stderr)
    sys.exit(1)
PY
