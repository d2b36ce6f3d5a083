"""The fake server's account, group and vault-record queries, kept in memory per server state.

REST routes (bearer token and versioned media type checked as for every REST route):

- GET /orvane/rest/v1/account      with "Range": the account query, paged ("username", "uuid",
                                   "usernameContains", "q", "sort"=asc-username); without "Range": the look-up
                                   of accounts by "uuid" (200, one envelope)
- GET /orvane/rest/v1/group        the same for groups ("name", "uuid", "nameContains", "q", "containsAccount",
                                   "sort"=asc-name)
- GET /orvane/rest/v1/vaultrecord  the record query across vaults ("additional", "accessibleByAccount" or
                                   "accessibleByClient", "name", "uuid", "nameContains", "q", "type",
                                   "sort"=asc-vaultName and asc-name), paged

Without seeded accounts the account query answers with the server's users. "q" matches, without regard to case,
a part of the name-like members. Pages answer exactly the range asked for unless "page_limit" caps them.

Test side (on the control port, so the request log holds none of it; see tests/e2e/query_support.py):

- POST /_query/seed  {"accounts": [...], "groups": [...], "records": [...], "page_limit": N | None}: replaces
                     the given lists. An entry holds the members of its record (None leaves one out) and may
                     name its "$type"; links, permissions and additional objects are added. Members that begin
                     with "_" stay on the server: "_members" (account ids of a group), "_holder" (the vault
                     holder record of a vault record), "_reach" ({"account": [ids], "client": [ids]}),
                     "_shareSummary" and "_passwordMetadata" (additional objects of a vault record).
- POST /_query/generate {"accounts": N}: N accounts "user00000" ... with display names, for long lists.
"""
import json
import re

from route_helpers import API, MEDIA, area, contains, filtered, one, self_link

_state = None


def _data(state):
    return area(state, "query", lambda: {"accounts": None, "groups": [], "records": [], "page_limit": None})


def _record(api, entry, default_type, path, number):
    """The wire form of a seeded entry: its members without the server-side ones and the absent ones."""
    out = {"$type": entry.get("$type", default_type)}
    if "links" not in entry:
        out["links"] = self_link(api.base_url(), API + path, number)
    out.setdefault("permissions", [])
    out.setdefault("additionalObjects", {})
    for name, value in entry.items():
        if name.startswith("_") or name == "$type" or value is None:
            continue
        out[name] = value
    return out


def _users_as_accounts(state):
    accounts = []
    for user in state.users.values():
        accounts.append({"uuid": user["uuid"], "username": user["username"], "displayName": user["displayName"],
                         "email": user["email"], "validity": "VALID", "directoryName": "Internal"})
    return accounts


def _page(api, request, entries, limit, build, segmented=True):
    """Answers one page of the list as the "Range" header asks, or the whole list as a look-up without it. Only
    the entries of the page are built into records, so long lists stay cheap to serve. Account and group answers
    are segmented envelopes (with "segments"), record answers plain ones."""
    extra = {"segments": []} if segmented else {}
    range_header = request["headers"].get("range")
    if range_header is None:
        items = [build(i, entry) for i, entry in enumerate(entries)]
        return api.send(200, {"items": items, **extra}, MEDIA)
    match = re.fullmatch(r"items=(\d+)-(\d+)", range_header)
    if not match:
        return api.error_report(416, "Bad range " + range_header, reason="Requested Range Not Satisfiable")
    first, last = int(match.group(1)), int(match.group(2))
    if limit:
        last = min(last, first + limit - 1)
    chunk = [build(first + i, entry) for i, entry in enumerate(entries[first:last + 1])]
    total = len(entries)
    # An empty answer still names a valid range: its first item, as the client's parser wants two numbers.
    shown_last = first + len(chunk) - 1 if chunk else first
    body = json.dumps({"items": chunk, **extra})
    api.send(206, body, MEDIA, {"Content-Range": f"items {first}-{shown_last}/{total}"})


def _sorted(items, order):
    """Sorted by the given keys in turn; an absent value sorts first."""
    return sorted(items, key=lambda item: tuple((item.get(k) is not None, item.get(k) or "") for k in order))


# The filters of each query: parameter -> predicate(value, entry).
ACCOUNT_FILTERS = {
    "username": lambda value, a: a.get("username") == value,
    "uuid": lambda value, a: a.get("uuid") == value,
    "usernameContains": lambda value, a: contains(value, a.get("username")),
    "q": lambda value, a: contains(value, a.get("username"), a.get("displayName"), a.get("email")),
}
GROUP_FILTERS = {
    "name": lambda value, g: g.get("name") == value,
    "uuid": lambda value, g: g.get("uuid") == value,
    "nameContains": lambda value, g: contains(value, g.get("name")),
    "q": lambda value, g: contains(value, g.get("name"), g.get("description")),
    "containsAccount": lambda value, g: value in [str(m) for m in g.get("_members", [])],
}
RECORD_FILTERS = {
    "name": lambda value, r: r.get("name") == value,
    "uuid": lambda value, r: r.get("uuid") == value,
    "nameContains": lambda value, r: contains(value, r.get("name")),
    "q": lambda value, r: contains(value, r.get("name"), r.get("url"), r.get("username")),
    "type": lambda value, r: value in (r.get("types") or []),
}


def query_accounts(api, request):
    if api.authorized(request) is None:
        return
    query = request["query"]
    with _state.lock:
        data = _data(_state)
        seeded = data["accounts"]
        accounts = list(seeded if seeded is not None else _users_as_accounts(_state))
        limit = data["page_limit"]
    accounts = filtered(accounts, query, ACCOUNT_FILTERS)
    if "asc-username" in query.get("sort", []):
        accounts = _sorted(accounts, ["username"])
    _page(api, request, accounts, limit,
          lambda i, a: _record(api, a, "auth.Account", "/account/" + str(a.get("uuid")), 1000 + i))


def query_groups(api, request):
    if api.authorized(request) is None:
        return
    query = request["query"]
    with _state.lock:
        data = _data(_state)
        groups = list(data["groups"])
        limit = data["page_limit"]
    groups = filtered(groups, query, GROUP_FILTERS)
    if "asc-name" in query.get("sort", []):
        groups = _sorted(groups, ["name"])
    _page(api, request, groups, limit,
          lambda i, g: _record(api, g, "group.Group", "/group/" + str(g.get("uuid")), 3000 + i))


def _vault_name(record):
    holder = record.get("_holder") or {}
    return holder.get("name") or holder.get("username")


def query_records(api, request):
    info = api.authorized(request)
    if info is None:
        return
    query = request["query"]
    with _state.lock:
        data = _data(_state)
        records = list(data["records"])
        limit = data["page_limit"]
    # The one required filter: the party (an account or a client) the records are accessible by.
    if "accessibleByAccount" in query:
        reach, party = "account", one(query, "accessibleByAccount")
    elif "accessibleByClient" in query:
        reach, party = "client", one(query, "accessibleByClient")
    else:
        return api.error_report(400, "No reach filter", reason="Bad Request")
    records = [r for r in records if party in [str(i) for i in (r.get("_reach") or {}).get(reach, [])]]
    records = filtered(records, query, RECORD_FILTERS)
    if query.get("sort") == ["asc-vaultName", "asc-name"]:
        records = sorted(records, key=lambda r: ((_vault_name(r) or "").lower(), (r.get("name") or "").lower()))
    asked = query.get("additional", [])

    def build(i, entry):
        item = _record(api, entry, "vault.VaultRecord", "/vaultrecord/" + str(entry.get("uuid")), 5000 + i)
        extra = {"vaultholder": entry.get("_holder"), "shareSummary": entry.get("_shareSummary"),
                 "passwordMetadata": entry.get("_passwordMetadata")}
        item["additionalObjects"] = {name: value for name, value in extra.items() if name in asked and value is not None}
        return item

    _page(api, request, records, limit, build, segmented=False)


def seed(body):
    with _state.lock:
        data = _data(_state)
        for name in ("accounts", "groups", "records"):
            if name in body:
                data[name] = body[name]
        if "page_limit" in body:
            data["page_limit"] = body["page_limit"]
    return {}


def generate(body):
    count = int(body.get("accounts", 0))
    accounts = [{"uuid": "00000000-0000-4000-8000-%012d" % (i + 1), "username": "user%05d" % i,
                 "displayName": "User %d" % i, "email": "user%05d@example.test" % i, "validity": "VALID"}
                for i in range(count)]
    with _state.lock:
        _data(_state)["accounts"] = accounts
    return {"accounts": count}


def register(router):
    global _state
    _state = router.state
    router.add("GET", API + "/account", query_accounts)
    router.add("GET", API + "/group", query_groups)
    router.add("GET", API + "/vaultrecord", query_records)
    router.control("POST", "/_query/seed", seed)
    router.control("POST", "/_query/generate", generate)
