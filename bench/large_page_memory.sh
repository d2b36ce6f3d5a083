#!/usr/bin/env bash
# Peak memory of reading one large list page: `query accounts` against a page of about 100 MB (100 accounts, each
# with an e-mail address of 1 MB, a member the plain form does not print, so what is measured is the reading),
# once with plain texts and once with texts that hold an escape in every 100 bytes (those are decoded, not pointed
# at); a page of one account whose e-mail address is one such text of 100 MB (as a record whose file secret has
# its "/" escaped); then a page of 300 MB, over the answer limit, which must fail at once with little memory.
# Two more shapes: one account whose display name is a text of 250 MB, printed in the detail form (what is
# measured is reading and printing it), and one page of 600,000 small accounts (about 150 MB: many small records,
# each with its own members, cost more per byte than a few large texts). Then the largest ordinary pages, each just
# under the answer limit and printed in the plain form (which builds its rows before printing): 1,020,000 small
# accounts and 1,360,000 small vault records; both stay under 1.5 GiB.
# Last, answers under the answer limit whose values are tiny, which would take many times their size to hold: one
# account whose links are 10^7 or 4*10^7 empty objects (30 and 120 MB), and one whose additional objects are
# 7,400,000 tiny members (254 MiB). Read whole, they took 1.6, 6.4 and 5.6 GB; the reader's budget refuses them,
# with its message, well under 1.5 GiB.
# Reports the page size, the client's peak memory (max RSS) and their ratio, also less what the client takes
# without a large answer (a page of one small account, measured first).
#
#   bench/large_page_memory.sh [path/to/orvane] [page MB]
#
# Needs python3, curl and GNU time (/usr/bin/time). Not a test: it prints figures.
set -euo pipefail

HERE="$(cd "$(dirname "$0")" && pwd)"
ROOT="$(dirname "$HERE")"
ORVANE="${1:-$ROOT/build/orvane}"
PAGE_MB="${2:-100}"

# shellcheck source=bench/fake_server.sh
. "$HERE/fake_server.sh"
start_fake_server memory

sign_in_alice

# Seeds the accounts of $WORK/seed.json and prints the size of the first page the server then sends.
post_seed() {
  curl -sf -X POST -H 'Content-Type: application/json' --data-binary "@$WORK/seed.json" \
    "http://127.0.0.1:$CONTROL/_query/seed" >/dev/null
  curl -sf --cacert "$CA" -H "Authorization: Bearer $TOKEN" -H "Range: items=0-99" \
    -H "Accept: application/vnd.calvost.orvane+json;version=v87" \
    -o /dev/null -w '%{size_download}\n' "$BASE/orvane/rest/v1/account"
}

# Seeds `count` accounts whose e-mail addresses take `each` bytes of JSON text, plain or with an escaped quote in
# every 100 bytes (texts with escapes are decoded, not pointed at); prints the size of the page the server sends.
seed() {
  python3 - "$WORK/seed.json" "$1" "$2" "$3" <<'EOF'
import json, sys
path, count, each, kind = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
unit = "x" * 100 if kind == "plain" else "x" * 98 + '"'
wire = len(json.dumps(unit)) - 2
name = unit * (each // wire)
accounts = [{"uuid": "00000000-0000-4000-8000-%012d" % (i + 1), "username": "user%05d" % i,
             "email": name, "validity": "VALID"} for i in range(count)]
json.dump({"accounts": accounts}, open(path, "w"))
EOF
  post_seed
}

# One page of `count` small accounts (or, with `records`, small vault records; with `links` one account whose links
# are `count` empty objects; with `members` one account whose additional objects are `count` tiny members),
# answered as it stands to the first request (the server would otherwise answer 100 at a time, as the client
# asks); prints the page's size.
seed_one_page() {
  python3 - "$WORK/script.json" "$1" "${2:-accounts}" <<'EOF'
import json, sys
path, count, shape = sys.argv[1], int(sys.argv[2]), sys.argv[3]
account = {"$type": "auth.Account", "uuid": "00000000-0000-4000-8000-000000000001", "username": "user"}
if shape == "accounts":
    items = [{"$type": "auth.Account", "uuid": "00000000-0000-4000-8000-%012d" % (i + 1), "username": "user%07d" % i,
              "displayName": "User %d" % i, "email": "user%07d@example.com" % i, "validity": "VALID",
              "idInDirectory": "id-%07d" % i, "lastModifiedAt": "2026-01-05T09:30:00Z"}
             for i in range(count)]
elif shape == "records":
    items = [{"$type": "vault.VaultRecord", "uuid": "00000000-0000-4000-8000-%012d" % (i + 1),
              "name": "Record %07d" % i, "username": "user%07d" % i, "types": ["PASSWORD"],
              "color": "RED", "endDate": "2027-01-31"}
             for i in range(count)]
elif shape == "links":
    items = [dict(account, links=[{}] * count)]
else:
    items = [dict(account, additionalObjects={"member-%015d" % i: {"v": 0} for i in range(count)})]
resource = "vaultrecord" if shape == "records" else "account"
envelope = {"items": items} if shape == "records" else {"items": items, "segments": []}
body = json.dumps(envelope, separators=(",", ":") if shape == "links" else None)
answer = {"status": 206, "body": body, "content_type": "application/vnd.calvost.orvane+json;version=v87",
          "headers": {"Content-Range": "items 0-%d/%d" % (len(items) - 1, len(items))}}
json.dump({"path": "/orvane/rest/v1/" + resource, "method": "GET", "match": None, "responses": [answer]},
          open(path, "w"))
print(len(body.encode()))
EOF
  curl -sf -X POST -H 'Content-Type: application/json' --data-binary "@$WORK/script.json" \
    "http://127.0.0.1:$CONTROL/_control/script" >/dev/null
}

# Seeds one account whose display name takes `bytes` bytes of plain text; prints the size of the page.
seed_display_name() {
  python3 - "$WORK/seed.json" "$1" <<'EOF'
import json, sys
path, size = sys.argv[1], int(sys.argv[2])
accounts = [{"uuid": "00000000-0000-4000-8000-000000000001", "username": "user", "displayName": "x" * size,
             "validity": "VALID"}]
json.dump({"accounts": accounts}, open(path, "w"))
EOF
  post_seed
}

run() {  # label, page bytes, expected status[, output form[, query]]: one line of page size, max RSS and their ratio
  local label="$1" bytes="$2" expected="$3" form="${4:-plain}" query="${5:-accounts}" status=0
  SSL_CERT_FILE="$CA" /usr/bin/time -f "%M" -o "$WORK/time" "$ORVANE" "-Duser.home=$WORK/home" query "$query" \
    --output "$form" >/dev/null 2>"$WORK/err" || status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "$label: status $status, not $expected" >&2; cat "$WORK/err" >&2; exit 1
  fi
  local rss_kb; rss_kb="$(tail -n 1 "$WORK/time")"
  python3 - "$label" "$bytes" "$rss_kb" "${BASE_KB:-}" <<'EOF'
import sys
label, size, rss = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]) * 1024
line = f"{label:32} page {size / 1e6:7.1f} MB   max RSS {rss / 1e6:7.1f} MB"
if sys.argv[4]:
    base = int(sys.argv[4]) * 1024
    line += f"   RSS / page {rss / size:5.2f}   (RSS - base) / page {max(rss - base, 0) / size:5.2f}"
print(line)
EOF
  LAST_KB="$rss_kb"
  if [ "$expected" -ne 0 ]; then sed 's/^/    /' "$WORK/err"; fi
}

BYTES="$(seed 1 100 plain)"
run "page of one account (the base)" "$BYTES" 0
BASE_KB="$LAST_KB"
EACH=$((PAGE_MB * 1000 * 1000 / 100))
BYTES="$(seed 100 "$EACH" plain)"
run "page of plain text" "$BYTES" 0
BYTES="$(seed 100 "$EACH" escaped)"
run "page of texts with escapes" "$BYTES" 0
BYTES="$(seed 1 $((PAGE_MB * 1000 * 1000)) escaped)"
run "one text with escapes" "$BYTES" 0
BYTES="$(seed 3 $((300 * 1000 * 1000 / 3)) plain)"
run "page over the limit" "$BYTES" 1
BYTES="$(seed_display_name $((250 * 1000 * 1000)))"
run "display name of 250 MB, detail" "$BYTES" 0 detail
BYTES="$(seed_one_page 600000)"
run "page of 600,000 small accounts" "$BYTES" 0
BYTES="$(seed_one_page 1020000)"
run "page of 1,020,000 small accounts" "$BYTES" 0
BYTES="$(seed_one_page 1360000 records)"
run "page of 1,360,000 small records" "$BYTES" 0 plain records
BYTES="$(seed_one_page 10000000 links)"
run "10^7 empty links" "$BYTES" 1
BYTES="$(seed_one_page 40000000 links)"
run "4*10^7 empty links" "$BYTES" 1
BYTES="$(seed_one_page 7400000 members)"
run "7,400,000 tiny members" "$BYTES" 1
