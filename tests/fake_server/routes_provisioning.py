"""The fake server's provisioning of the signed-in account, kept in memory per server state.

REST routes (bearer token and versioned media type checked; a client application's token is refused with 403):

- GET  /orvane/rest/v1/account/provisioning            the provisioning status; "filter" keeps the groups whose
                                                       UUID equals it or whose name holds it (any case),
                                                       "groupUuid" the group with that UUID
- PUT  /orvane/rest/v1/account/provisioning            takes a whole status back (the versioned media type and a
                                                       "provisioning.ProvisioningStatus" body, else 415 or 400),
                                                       keeps the groups' new end times and answers the status
                                                       with a report for every group whose end time changed
- GET  /orvane/rest/v1/account/provisioning/tokenpwd   the rotating password (409 when it is not enabled)
- POST /orvane/rest/v1/account/provisioning/rotatepwd  a new rotating password (409 when it is not enabled)

Test side (on the control port, so the request log holds none of it; see tests/e2e/provisioning_support.py):

- POST /_provisioning/seed  {"groups": [entry, ...], "tokenpwd": {"enabled": bool, "password": text},
                             "errors": {group uuid: [{"system": name, "displayName": text,
                             "shortNameInSystem": text}, ...]}}: an entry holds the members of a
                             GroupProvisioningStatus, its "group" and "folder" the members of theirs (None leaves
                             a member out, "$type" and the record members are added); "errors" makes the update
                             report those systems as failed for that group.
- GET  /_provisioning/state the stored entries and the rotating password.
"""
import copy
import datetime
import json
import re
import secrets

from route_helpers import API, MEDIA, area, contains, filtered

_state = None


def _group(entry):
    return entry.get("group") or {}


# The filters of the status: parameter -> predicate(value, entry).
STATUS_FILTERS = {
    "filter": lambda value, e: _group(e).get("uuid") == value or contains(value, _group(e).get("name") or ""),
    "groupUuid": lambda value, e: _group(e).get("uuid") == value,
}


def _data(state):
    return area(state, "provisioning", lambda: {"groups": [], "tokenpwd": {"enabled": True, "password": "rotating-1"},
                                                "errors": {}})


def _clean(members):
    return {k: v for k, v in members.items() if v is not None}


def _linkable(type_name, members):
    out = {"$type": type_name, "links": [], "permissions": [], "additionalObjects": {}}
    out.update(_clean(members))
    return out


def _entry(members):
    """The wire form of a seeded GroupProvisioningStatus."""
    out = {"$type": "provisioning.GroupProvisioningStatus"}
    for name, value in _clean(members).items():
        if name == "group":
            out[name] = _linkable("group.Group", value)
        elif name == "folder":
            out[name] = _linkable("group.GroupFolder", value)
        else:
            out[name] = value
    return out


def _instant(text):
    """An ISO-8601 instant as (whole seconds, nanoseconds), so that equal moments in other text forms compare equal."""
    match = re.fullmatch(r"(.*?)(?:\.(\d{1,9}))?Z", text or "")
    if not match:
        return text
    moment = datetime.datetime.fromisoformat(match.group(1) + "+00:00")
    return int(moment.timestamp()), int((match.group(2) or "0").ljust(9, "0"))


def _status(groups):
    return {"$type": "provisioning.ProvisioningStatus", "ignoreErrors": False, "allLoaded": True, "groups": groups}


def _user(api, request):
    info = api.authorized(request)
    if info is None:
        return None
    if info["kind"] != "user":
        api.error_report(403, "Not an account", reason="Forbidden")
        return None
    return info


def get_status(api, request):
    if _user(api, request) is None:
        return
    with _state.lock:
        entries = copy.deepcopy(_data(_state)["groups"])
    entries = filtered(entries, request["query"], STATUS_FILTERS)
    api.send(200, json.dumps(_status([_entry(e) for e in entries])), MEDIA)


def _report(group, failures):
    """A report with one ERROR entry per failed system, or a single OK entry."""
    primer = {"$type": "group.GroupPrimer", "uuid": group.get("uuid"), "name": group.get("name")}
    entries = []
    for failure in failures or [None]:
        provisioning_group = {"$type": "group.ProvisioningGroup", "links": [], "permissions": [], "additionalObjects": {},
                              "group": _clean(primer)}
        if failure is not None:
            system = _clean({"$type": "provisioning.ProvisionedSystemPrimer", "name": failure.get("system")})
            on_system = _clean({"$type": "provisioning.GroupOnSystem", "displayName": failure.get("displayName"),
                                "shortNameInSystem": failure.get("shortNameInSystem"), "system": system})
            provisioning_group["groupOnSystem"] = on_system
        entries.append({"$type": "provisioning.AccountProvisioningStatus",
                        "result": "ERROR" if failure is not None else "OK",
                        "provisioningGroup": provisioning_group})
    return {"$type": "provisioning.AccountProvisioningStatusReport", "status": entries}


def update_status(api, request):
    if _user(api, request) is None:
        return
    if (request["headers"].get("content-type") or "") != MEDIA:
        return api.error_report(415, "Unsupported media type", reason="Unsupported Media Type")
    try:
        body = json.loads(request["body"] or "")
    except ValueError:
        body = None
    if not isinstance(body, dict) or body.get("$type") != "provisioning.ProvisioningStatus":
        return api.error_report(400, "Not a provisioning status", reason="Bad Request")
    answer = []
    with _state.lock:
        data = _data(_state)
        stored = {(e.get("group") or {}).get("uuid"): e for e in data["groups"]}
        for sent in body.get("groups") or []:
            group = sent.get("group") or {}
            kept = stored.get(group.get("uuid"))
            out = copy.deepcopy(sent)
            if kept is not None and _instant(kept.get("provisioningEndTime")) != _instant(sent.get("provisioningEndTime")):
                kept["provisioningEndTime"] = sent.get("provisioningEndTime")
                out["statusReport"] = _report(group, data["errors"].get(group.get("uuid")))
            answer.append(out)
    api.send(200, json.dumps(_status(answer)), MEDIA)


def _token_password(api, request, rotate):
    if _user(api, request) is None:
        return
    with _state.lock:
        setting = _data(_state)["tokenpwd"]
        if not setting.get("enabled"):
            return api.error_report(409, "Rotating password not enabled", reason="Conflict")
        if rotate:
            setting["password"] = "rotating-" + secrets.token_hex(4)
            return api.send(200, b"")
        password = setting.get("password")
    api.send(200, json.dumps(_clean({"$type": "provisioning.TokenPassword", "password": password})), MEDIA)


def get_token_password(api, request):
    _token_password(api, request, False)


def rotate_token_password(api, request):
    _token_password(api, request, True)


def seed(body):
    with _state.lock:
        data = _data(_state)
        for name in ("groups", "errors"):
            if name in body:
                data[name] = body[name]
        if "tokenpwd" in body:
            data["tokenpwd"].update(body["tokenpwd"])
    return {}


def state(body):
    with _state.lock:
        return copy.deepcopy(_data(_state))


def register(router):
    global _state
    _state = router.state
    router.add("GET", API + "/account/provisioning", get_status)
    router.add("PUT", API + "/account/provisioning", update_status)
    router.add("GET", API + "/account/provisioning/tokenpwd", get_token_password)
    router.add("POST", API + "/account/provisioning/rotatepwd", rotate_token_password)
    router.control("POST", "/_provisioning/seed", seed)
    router.control("GET", "/_provisioning/state", state)
