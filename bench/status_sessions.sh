#!/usr/bin/env bash
# Whole runs of `status` over credentials files of 10^4 to 2*10^5 sessions (written by a small generator into a
# scratch directory, no server needed): reading, merging and listing the file should cost time linear in its
# sessions, also where a hand-edited file gives every session the index 1 (the run then moves every session but
# the first to a new index and writes the file, so each run of that shape starts from a fresh copy). Prints the
# mean time and the peak memory of each size, the time per session and the ratio of each size of a shape to the
# one before.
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

# A credentials file of `count` signed-in sessions, each of its own server, the last one active; of the shape
# "clash", every session has the index 1. Kept beside the directory as the copy each run starts from.
generate() {
  local dir="$WORK/$1-$2"
  mkdir -p "$dir"
  python3 - "$WORK/$1-$2.json" "$2" "$1" <<'PY'
import datetime, json, os, sys
path, count, shape = sys.argv[1], int(sys.argv[2]), sys.argv[3]
expires = (datetime.datetime.now(datetime.timezone.utc) + datetime.timedelta(hours=12)).strftime("%Y-%m-%dT%H:%M:%SZ")
sessions = {}
for i in range(1, count + 1):
    sessions[str(i)] = {"index": 1 if shape == "clash" else i, "uri": "https://orvane%d.example.com/" % i,
                        "clientId": "bench-client", "clientCredentialsGrant": False, "storeSecret": False,
                        "username": "user%d" % i, "authPartyId": 1000 + i, "accessToken": "token-%d" % i,
                        "accessTokenExpiresAt": expires}
fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
with os.fdopen(fd, "w") as out:
    json.dump({"lastActive": count, "credentials": sessions}, out)
PY
  chmod 700 "$dir"
}

# Mean seconds and peak kilobytes of one run of `status` over the file of the shape and size.
measure() {
  local dir="$WORK/$1-$2" copy="$WORK/$1-$2.json"
  local fresh="cp --preserve=mode '$copy' '$dir/credentials.json'"
  eval "$fresh"
  # One checked run first: the file must be read, not set aside as unreadable.
  if ! /usr/bin/time -f "%M" -o "$WORK/peak" "$ORVANE" "-Dorvane.config=$dir" status >"$WORK/out" 2>"$WORK/err"; then
    echo "status over $2 sessions ($1) failed:" >&2; cat "$WORK/err" >&2; exit 1
  fi
  if [ -e "$dir/credentials.json.corrupt" ]; then echo "the file of $2 sessions ($1) was not readable" >&2; exit 1; fi
  local mean
  if command -v hyperfine >/dev/null; then
    hyperfine --runs "$RUNS" --prepare "$fresh" --export-json "$WORK/h.json" --output=null \
      "'$ORVANE' '-Dorvane.config=$dir' status" >/dev/null
    mean="$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["results"][0]["mean"])' "$WORK/h.json")"
  else
    mean="$(python3 - "$ORVANE" "$dir" "$RUNS" "$copy" <<'PY'
import shutil, subprocess, sys, time
orvane, directory, runs, copy = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
total = 0.0
for _ in range(runs):
    shutil.copyfile(copy, directory + "/credentials.json")
    start = time.perf_counter()
    subprocess.run([orvane, "-Dorvane.config=" + directory, "status"], stdout=subprocess.DEVNULL, check=True)
    total += time.perf_counter() - start
print(total / runs)
PY
)"
  fi
  echo "$mean $(cat "$WORK/peak")"
}

for shape in plain clash; do
  previous=""
  for count in 10000 50000 100000 200000; do
    generate "$shape" "$count"
    read -r mean peak < <(measure "$shape" "$count")
    python3 - "$shape" "$count" "$mean" "$previous" "$(stat -c %s "$WORK/$shape-$count.json")" "$peak" <<'PY'
import sys
shape, count, mean, previous, size, peak = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), sys.argv[4], int(sys.argv[5]), int(sys.argv[6])
line = (f"status over {count:>7} sessions, {shape:<5} ({size / 1e6:5.1f} MB)   {mean:8.3f} s   "
        f"{mean / count * 1e6:7.2f} us per session   peak {peak / 1024:6.0f} MiB")
if previous:
    line += f"   x{mean / float(previous):.1f} the size before"
print(line)
PY
    previous="$mean"
    rm -f "$WORK/$shape-$count/credentials.json" "$WORK/$shape-$count.json"
  done
done
