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
