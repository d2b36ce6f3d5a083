# Sourced by the benchmarks: starts the fake server in a scratch directory that is removed, with the server, when
# the script exits. Sets WORK, PORT, CONTROL (its control port), CA (the test authority's certificate) and BASE.
start_fake_server() {
  WORK="$(mktemp -d "/tmp/orvane-bench-$1-XXXXXX")"
  SERVER_PID=""
  trap stop_fake_server EXIT
  python3 "$ROOT/tests/fake_server/server.py" --workdir "$WORK/server" </dev/null >/dev/null 2>&1 &
  SERVER_PID=$!
  for _ in $(seq 1 300); do [ -f "$WORK/server/server.json" ] && break; sleep 0.1; done
  [ -f "$WORK/server/server.json" ] || { echo "the fake server did not start" >&2; exit 1; }
  read -r PORT CONTROL CA < <(python3 -c 'import json,sys; i=json.load(open(sys.argv[1])); print(i["port"], i["control_port"], i["ca_file"])' "$WORK/server/server.json")
  BASE="https://127.0.0.1:$PORT"
}

stop_fake_server() {
  if [ -n "$SERVER_PID" ]; then kill "$SERVER_PID" 2>/dev/null || true; wait "$SERVER_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}

# A call of the fake server's control port: control METHOD PATH [JSON].
control() { curl -sf -X "$1" -H 'Content-Type: application/json' ${3:+--data "$3"} "http://127.0.0.1:$CONTROL$2"; }

# A token of the user alice, and her signed-in session straight in $WORK/home's credentials file, so no sign-in
# runs. Sets TOKEN.
sign_in_alice() {
  TOKEN="$(control POST /_control/issue_token '{"username": "alice", "kind": "user", "lifetime": 86400}' |
    python3 -c 'import json,sys; print(json.load(sys.stdin)["access_token"])')"
  mkdir -p "$WORK/home/.orvane"
  python3 - "$WORK/home/.orvane/credentials.json" "$BASE/" "$TOKEN" <<'EOF'
import datetime, json, sys
expires = (datetime.datetime.now(datetime.timezone.utc) + datetime.timedelta(hours=12)).strftime("%Y-%m-%dT%H:%M:%SZ")
session = {"index": 1, "uri": sys.argv[2], "clientId": "bench-client", "clientCredentialsGrant": False,
           "storeSecret": False, "username": "alice", "authPartyId": 1001, "accessToken": sys.argv[3],
           "accessTokenExpiresAt": expires}
json.dump({"lastActive": 1, "credentials": {"1": session}}, open(sys.argv[1], "w"))
EOF
}

# As sign_in_alice, for the vault commands: alice is a user of the server, and the session holds her account's
# address and a vault session. Sets ACCOUNT.
sign_in_alice_with_vault() {
  ACCOUNT=0a0b0c0d-0000-4000-8000-0000000000b1
  control POST /_control/users "{\"username\": \"alice\", \"uuid\": \"$ACCOUNT\", \"id\": 1001}" >/dev/null
  ANSWER="$(control POST /_control/issue_token '{"username": "alice", "kind": "user", "lifetime": 86400}')"

  mkdir -p "$WORK/home/.orvane"
  python3 - "$WORK/home/.orvane/credentials.json" "$BASE" "$ACCOUNT" "$ANSWER" <<'EOF'
import datetime, json, sys
path, base, account, answer = sys.argv[1], sys.argv[2], sys.argv[3], json.loads(sys.argv[4])
expires = (datetime.datetime.now(datetime.timezone.utc) + datetime.timedelta(hours=12)).strftime("%Y-%m-%dT%H:%M:%SZ")
session = {"index": 1, "uri": base + "/", "clientId": "bench-client", "clientCredentialsGrant": False,
           "storeSecret": False, "username": "alice", "authPartyUri": base + "/orvane/rest/v1/account/" + account,
           "authPartyId": 1001, "accessToken": answer["access_token"], "accessTokenExpiresAt": expires,
           "vaultSession": answer["vaultSession"]}
json.dump({"lastActive": 1, "credentials": {"1": session}}, open(path, "w"))
EOF
}
