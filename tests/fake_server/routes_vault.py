"""The fake server's vaults: the records of account, group and client vaults, kept in memory per server state.

REST routes (bearer token and versioned media type checked as for every REST route):

- GET    {holder}/vault/record            the records, paged by "Range"; "q" = "uuid='...'" selects one;
                                          "additional" names the extra objects put into each record
- POST   {holder}/vault/record            creates the record of a {"items": [record]} body (201, the envelope back);
                                          a record named "server-error" is refused with 500
- PUT    {holder}/vault/record/{uuid}     replaces the record (200, the record back)
- DELETE {holder}/vault/record/{uuid}     removes it (204)
- POST   {holder}/vault/record/{uuid}/move  SHARE, COPY or MOVE into the target account's or group's vault (204)
- POST   {holder}/vault/record/export     202 with a "Location" naming a one-time download
- GET    /orvane/rest/v1/vault/download/{ticket}  the CSV, streamed; no token wanted, "Accept: text/csv" required

{holder} is /orvane/rest/v1/account/{uuid}, /group/{uuid} or /client/{uuid}. Reading secrets needs the
"calvost-Vault-session" header (else 401 VAULT_NOT_UNLOCKED), as the real server does.

Test side (on the control port, so the request log holds none of it; see tests/e2e/vault_support.py):

- POST /_vault/seed     {"holder": path, "records": [...], "secrets": {uuid: {...}}, "holder_record": {...}}
- POST /_vault/export   {"location_host": "host:port" | None, "location": text | None, "status": 200,
                         "generate_bytes": N | None, "fail_after": N | None, "hold_after": N | None}: how the next
                         exports answer; "hold_after" sends that many bytes, then waits at the gate "export download"
- GET  /_vault/state    every vault's records with their secrets, and the move requests received
"""
import json
import re
import secrets
import socket
import urllib.parse
import uuid as uuidlib

from route_helpers import API, MEDIA, area, json_body, one, self_link

HOLDER = r"(?P<holder>/orvane/rest/v1/(?P<kind>account|group|client)/(?P<id>[^/]+))"
CSV_HEADER = "name,color,url,username,password,totp,enddate,warningperiod,comment\n"

_state = None


def _vaults(state):
    return area(state, "vault", lambda: {"vaults": {}, "secrets": {}, "holders": {}, "moves": [], "tickets": {},
                                         "export": {"location_host": None, "location": None, "status": 200,
                                                    "generate_bytes": None, "fail_after": None, "hold_after": None}})


def _number(path):
    """The record number of an address: the same for the same address while the server runs."""
    return abs(hash(path)) % 100000


def _holder_record(api, data, holder, kind, ident):
    if holder in data["holders"]:
        return data["holders"][holder]
    base = {"links": self_link(api.base_url(), holder, _number(holder)), "permissions": [], "additionalObjects": {},
            "uuid": ident}
    if kind == "group":
        return {"$type": "group.GroupPrimer", **base, "admin": False, "name": "Group " + ident[:8]}
    if kind == "client":
        return {"$type": "client.OAuth2Client", **base, "name": "Client " + ident[:8]}
    return {"$type": "auth.AccountPrimer", **base, "username": "alice"}


def _types(secret):
    order = [("password", "PASSWORD"), ("file", "FILE"), ("totpKey", "TOTP"), ("comment", "COMMENT")]
    return [name for member, name in order if secret.get(member)]


def _delivered_secret(secret):
    out = {"$type": "vault.VaultRecordSecrets"}
    for member in ("password", "file", "comment"):
        if secret.get(member):
            out[member] = secret[member]
    if secret.get("totpKey"):
        out["totp"] = "123456"
    return out


def _answer_record(api, data, request, holder, kind, ident, record):
    asked = request["query"].get("additional", [])
    out = json.loads(json.dumps(record))
    extras = {}
    secret = data["secrets"].get(record["uuid"], {})
    if "vaultholder" in asked:
        extras["vaultholder"] = _holder_record(api, data, holder, kind, ident)
    if "shareSummary" in asked:
        extras["shareSummary"] = {"$type": "vault.VaultRecordShareSummary", "children": []}
    if "passwordMetadata" in asked and secret.get("password"):
        extras["passwordMetadata"] = {"$type": "vault.PasswordMetadata", "duplicate": False,
                                      "strength": min(100, 10 * len(secret["password"])),
                                      "length": len(secret["password"])}
    if "secret" in asked:
        extras["secret"] = _delivered_secret(secret)
    out["additionalObjects"] = extras
    return out


def _store(base, data, holder, record, secret, record_uuid=None):
    """Keeps a record as the server would: its own uuid and address (on the server at `base`), its secret types, no
    secrets inside."""
    record = json.loads(json.dumps(record))
    record_uuid = record_uuid or record.get("uuid") or str(uuidlib.uuid4())
    address = holder + "/vault/record/" + record_uuid
    record.update({"$type": "vault.VaultRecord", "uuid": record_uuid, "permissions": [],
                   "links": self_link(base, address, _number(address))})
    record.pop("additionalObjects", None)
    record["types"] = _types(secret)
    record.setdefault("color", "NONE")
    record.setdefault("derived", False)
    data["secrets"][record_uuid] = secret
    records = data["vaults"].setdefault(holder, [])
    for i, existing in enumerate(records):
        if existing["uuid"] == record_uuid:
            records[i] = record
            return record
    records.append(record)
    return record


def _find(data, holder, record_uuid):
    for record in data["vaults"].get(holder, []):
        if record["uuid"] == record_uuid:
            return record
    return None


def _prompt(api):
    """Answers go out at once: the headers and the body are two writes, and waiting for the client's delayed
    acknowledgement of the first would add tens of milliseconds to every request."""
    try:
        api.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    except OSError:
        pass


def _vault_unlocked(api, request):
    if request["headers"].get("calvost-vault-session"):
        return True
    api.error_report(401, "Vault not unlocked", "VAULT_NOT_UNLOCKED", reason="Unauthorized")
    return False


def list_records(api, request, match):
    _prompt(api)
    if api.authorized(request) is None:
        return
    holder, kind, ident = match.group("holder"), match.group("kind"), match.group("id")
    wants_secret = "secret" in request["query"].get("additional", [])
    if wants_secret and not _vault_unlocked(api, request):
        return
    with _state.lock:
        data = _vaults(_state)
        records = list(data["vaults"].get(holder, []))
        q = one(request["query"], "q")
        if q is not None:
            found = re.fullmatch(r"uuid='([^']*)'", q)
            records = [r for r in records if found and r["uuid"] == found.group(1)]
        items = [_answer_record(api, data, request, holder, kind, ident, r) for r in records]
    api.send_page({"paged": items}, request)


def create_record(api, request, match):
    _prompt(api)
    if api.authorized(request) is None or not _vault_unlocked(api, request):
        return
    body = json_body(api, request)
    if body is None:
        return
    holder = match.group("holder")
    with _state.lock:
        data = _vaults(_state)
        created = []
        for item in body.get("items", []):
            if item.get("name") == "server-error":
                return api.error_report(500, "refused", reason="Internal Server Error")
            secret = dict((item.get("additionalObjects") or {}).get("secret") or {})
            secret.pop("$type", None)
            stored = _store(api.base_url(), data, holder, {k: v for k, v in item.items() if k != "uuid"}, secret)
            created.append(_answer_record(api, data, {"query": {}}, holder, match.group("kind"), match.group("id"),
                                          stored))
    api.send(201, {"items": created}, MEDIA)


def replace_record(api, request, match):
    _prompt(api)
    if api.authorized(request) is None or not _vault_unlocked(api, request):
        return
    body = json_body(api, request)
    if body is None:
        return
    holder, record_uuid = match.group("holder"), match.group("uuid")
    with _state.lock:
        data = _vaults(_state)
        if _find(data, holder, record_uuid) is None:
            return api.error_report(404, "No such record", reason="Not Found")
        secret = dict((body.get("additionalObjects") or {}).get("secret") or {})
        secret.pop("$type", None)
        # "totp" is a delivered code, not a key. Without "totpKey" the stored key stays; an empty one removes it.
        secret.pop("totp", None)
        old = data["secrets"].get(record_uuid, {})
        if "totpKey" not in secret and old.get("totpKey"):
            secret["totpKey"] = old["totpKey"]
        stored = _store(api.base_url(), data, holder, body, secret, record_uuid)
        answer = _answer_record(api, data, {"query": {}}, holder, match.group("kind"), match.group("id"), stored)
    api.send(200, answer, MEDIA)


def delete_record(api, request, match):
    _prompt(api)
    if api.authorized(request) is None:
        return
    holder, record_uuid = match.group("holder"), match.group("uuid")
    with _state.lock:
        data = _vaults(_state)
        record = _find(data, holder, record_uuid)
        if record is None:
            return api.error_report(404, "No such record", reason="Not Found")
        data["vaults"][holder].remove(record)
    api.send(204)


def move_record(api, request, match):
    _prompt(api)
    if api.authorized(request) is None or not _vault_unlocked(api, request):
        return
    body = json_body(api, request)
    if body is None:
        return
    holder, record_uuid = match.group("holder"), match.group("uuid")
    with _state.lock:
        data = _vaults(_state)
        data["moves"].append(body)
        record = _find(data, holder, record_uuid)
        if record is None:
            return api.error_report(404, "No such record", reason="Not Found")
        target = body.get("group") or body.get("account") or {}
        links = [l for l in target.get("links", []) if l.get("rel") == "self"]
        if not links:
            return api.error_report(400, "No target", reason="Bad Request")
        target_holder = urllib.parse.urlsplit(links[0]["href"]).path
        action = body.get("action")
        if action in ("COPY", "SHARE"):
            copy = {k: v for k, v in record.items() if k != "uuid"}
            if action == "SHARE":
                copy["derived"] = True
            _store(api.base_url(), data, target_holder, copy, dict(data["secrets"].get(record_uuid, {})))
        elif action == "MOVE":
            data["vaults"][holder].remove(record)
            _store(api.base_url(), data, target_holder, record, data["secrets"].get(record_uuid, {}), record_uuid)
        else:
            return api.error_report(400, "Unknown action", reason="Bad Request")
    api.send(204)


def start_export(api, request, match):
    _prompt(api)
    if api.authorized(request) is None or not _vault_unlocked(api, request):
        return
    holder = match.group("holder")
    ticket = secrets.token_hex(8)
    with _state.lock:
        data = _vaults(_state)
        settings = dict(data["export"])
        data["tickets"][ticket] = {"holder": holder, **settings}
    if settings["location"] is not None:
        location = settings["location"].replace("{ticket}", ticket)
    else:
        host = settings["location_host"]
        origin = ("https://" + host) if host else api.base_url()
        location = origin + API + "/vault/download/" + ticket + "?sig=" + ticket[:4] + "%2B" + ticket[4:]
    api.send(202, b"", None, {"Location": location})


def _csv_field(value):
    value = "" if value is None else str(value)
    if any(c in value for c in ',"\n\r'):
        return '"' + value.replace('"', '""') + '"'
    return value


def _vault_csv(data, holder):
    lines = [CSV_HEADER]
    for record in sorted(data["vaults"].get(holder, []), key=lambda r: r.get("name") or ""):
        secret = data["secrets"].get(record["uuid"], {})
        fields = [record.get("name"), record.get("color"), record.get("url"), record.get("username"),
                  secret.get("password"), secret.get("totpKey"), record.get("endDate"),
                  record.get("warningPeriod") if record.get("endDate") else None, secret.get("comment")]
        lines.append(",".join(_csv_field(f) for f in fields) + "\n")
    return "".join(lines).encode()


def _generated_rows(total):
    """Rows of equal length until `total` bytes: the same file every time, made as it is sent."""
    row = "record-{:09d},GREEN,https://host.example/{:09d},user-{:09d},pass-{:09d}-xxxxxxxxxxxxxxxx,,,,\n"
    size = len(row.format(0, 0, 0, 0))
    count = total // size
    return count * size, (row.format(i, i, i, i).encode() for i in range(count))


def download(api, request, match):
    _prompt(api)
    ticket = match.group("ticket")
    with _state.lock:
        data = _vaults(_state)
        job = data["tickets"].get(ticket)
    if job is None:
        return api.send(404, "no such export\n", "text/plain")
    if request["headers"].get("accept") != "text/csv":
        return api.send(406, "", None)
    if job["status"] != 200:
        return api.error_report(job["status"], "Export refused", reason=None)
    if job["generate_bytes"] is not None:
        length, chunks = _generated_rows(job["generate_bytes"])
    else:
        with _state.lock:
            body = _vault_csv(data, job["holder"])
        length, chunks = len(body), (body[i:i + 65536] for i in range(0, len(body), 65536))
    api.send_response(200)
    api.send_header("Content-Type", "text/csv")
    api.send_header("Content-Length", str(length))
    api.end_headers()
    sent = 0
    batch = []
    held = job.get("hold_after") is None
    for chunk in chunks:
        if not held and sent >= job["hold_after"]:
            api.wfile.write(b"".join(batch))
            api.wfile.flush()
            batch = []
            held = True
            _state.wait_at("export download")
        if job["fail_after"] is not None and sent + len(chunk) > job["fail_after"]:
            api.wfile.write(b"".join(batch) + chunk[:max(0, job["fail_after"] - sent)])
            api.wfile.flush()
            # The promised length is not reached: the client sees the connection end in the middle.
            api.close_connection = True
            return
        batch.append(chunk)
        sent += len(chunk)
        if len(batch) >= 256:
            api.wfile.write(b"".join(batch))
            batch = []
    api.wfile.write(b"".join(batch))


def seed(body):
    holder = body["holder"]
    with _state.lock:
        data = _vaults(_state)
        if body.get("holder_record"):
            data["holders"][holder] = body["holder_record"]
        stored = []
        for record in body.get("records", []):
            secret = (body.get("secrets") or {}).get(record.get("uuid"), {})
            stored.append(_store(_state.api_url, data, holder, record, dict(secret)))
    return {"records": stored}


def export_settings(body):
    with _state.lock:
        data = _vaults(_state)
        data["export"].update(body)
        return dict(data["export"])


def state(body):
    with _state.lock:
        data = _vaults(_state)
        return json.loads(json.dumps({"vaults": data["vaults"], "secrets": data["secrets"], "moves": data["moves"]}))


def register(router):
    global _state
    _state = router.state
    router.pattern("GET", HOLDER + r"/vault/record", list_records)
    router.pattern("POST", HOLDER + r"/vault/record", create_record)
    router.pattern("POST", HOLDER + r"/vault/record/export", start_export)
    router.pattern("PUT", HOLDER + r"/vault/record/(?P<uuid>[^/]+)", replace_record)
    router.pattern("DELETE", HOLDER + r"/vault/record/(?P<uuid>[^/]+)", delete_record)
    router.pattern("POST", HOLDER + r"/vault/record/(?P<uuid>[^/]+)/move", move_record)
    router.pattern("GET", API + r"/vault/download/(?P<ticket>[0-9a-f]+)", download)
    router.control("POST", "/_vault/seed", seed)
    router.control("POST", "/_vault/export", export_settings)
    router.control("GET", "/_vault/state", state)
