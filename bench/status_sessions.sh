#!/usr/bin/env bash
# Whole runs of `status` over a credentials file of 10^4 and 10^5 sessions (written by a small generator into a
# scratch directory, no server needed): reading and listing the file should cost time linear in its sessions.
# Prints the mean time of each size, the time per session and the ratio of each size to the one before.
#
#   bench/status_sessions.sh [path/to/orvane] [runs]
#
# Uses hyperfine when it is installed, else a loop of timed runs. Not a test: it prints figures.
set -euo pipefail

HERE="$(cd "$(dirname "$0")" && pwd)"
ROOT="$(dirname "$HERE")"
ORVANE="${1:-$ROOT/build/orvane}"
RUNS="${2:-5}"

WORK="$(mktemp -d "/tmp/orvane-bench-status-XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

# A credentials file of `count` signed-in sessions, each of its own server, the last one active.
generate() {
  mkdir -p "$WORK/$1"
  python3 - "$WORK/$1/credentials.json" "$1" <<'PY'
import datetime, json, os, sys
path, count = sys.argv[1], int(sys.argv[2])
expires = (datetime.datetime.now(datetime.timezone.utc) + datetime.timedelta(hours=12)).strftime("%Y-%m-%dT%H:%M:%SZ")
sessions = {}
for i in range(1, count + 1):
    sessions[str(i)] = {"index": i, "uri": "https://orvane%d.example.com/" % i, "clientId": "bench-client",
                        "clientCredentialsGrant": False, "storeSecret": False, "username": "user%d" % i,
                        "authPartyId": 1000 + i, "accessToken": "token-%d" % i, "accessTokenExpiresAt": expires}
fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
with os.fdopen(fd, "w") as out:
    json.dump({"lastActive": count, "credentials": sessions}, out)
PY
  chmod 700 "$WORK/$1"
}

# Mean seconds of one run of `status` over the file of `count` sessions.
measure() {
  local dir="$WORK/$1"
  # One checked run first: the file must be read, not set aside as unreadable.
  if ! "$ORVANE" "-Dorvane.config=$dir" status >"$WORK/out" 2>"$WORK/err"; then
    echo "status over $1 sessions failed:" >&2; cat "$WORK/err" >&2; exit 1
  fi
  if [ -e "$dir/credentials.json.corrupt" ]; then echo "the file of $1 sessions was not readable" >&2; exit 1; fi
  if command -v hyperfine >/dev/null; then
    hyperfine --runs "$RUNS" --export-json "$WORK/h.json" --output=null \
      "'$ORVANE' '-Dorvane.config=$dir' status" >/dev/null
    python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["results"][0]["mean"])' "$WORK/h.json"
  else
    python3 - "$ORVANE" "$dir" "$RUNS" <<'PY'
import subprocess, sys, time
orvane, directory, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
total = 0.0
for _ in range(runs):
    start = time.perf_counter()
    subprocess.run([orvane, "-Dorvane.config=" + directory, "status"], stdout=subprocess.DEVNULL, check=True)
    total += time.perf_counter() - start
print(total / runs)
PY
  fi
}

previous=""
for count in 10000 100000; do
  generate "$count"
  mean="$(measure "$count")"
  python3 - "$count" "$mean" "$previous" "$(stat -c %s "$WORK/$count/credentials.json")" <<'PY'
import sys
count, mean, previous, size = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3], int(sys.argv[4])
line = f"status over {count:>7} sessions ({size / 1e6:5.1f} MB)   {mean:8.3f} s   {mean / count * 1e6:7.2f} us per session"
if previous:
    line += f"   x{mean / float(previous):.1f} the size before"
print(line)
PY
  previous="$mean"
done
