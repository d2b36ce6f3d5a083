"""The fake server's sign-in: the OAuth 2.0 endpoints, the server version and the look-up of the signed-in party.

Routes:

- POST /login/oauth2/token            the grants client_credentials, refresh_token, device_code (RFC 8628) and
                                      token exchange (RFC 8693); failures answer as RFC 6749 says
- POST /login/oauth2/authorizedevice  the device-authorization request (a device code and a user code)
- POST /login/oauth2/revoke           revokes the access token given (200, empty)
- GET  /orvane/rest/v1/info           the server version, with the plain (unversioned) media type
- GET  /orvane/rest/v1/account/me     the signed-in account (a user's token)
- GET  /orvane/rest/v1/client/me      the signed-in client application (a client-credentials token)

Tokens, clients, users and device codes live in the server state (server.py), which also authorizes every REST
request; the settings that shape these answers are the server's config.

Test side (on the control port):

- POST /_control/issue_token  {"username", "kind": "user" | "client", "client_id", "refresh", "vault",
                              "lifetime"}: a token as a sign-in would give it, for tests that start signed in
"""
import base64
import json
import secrets
import time
import urllib.parse

from route_helpers import API, MEDIA, one, self_link

MEDIA_TYPE = MEDIA.split(";")[0]
DEVICE_CODE_GRANT = "urn:ietf:params:oauth:grant-type:device_code"
TOKEN_EXCHANGE_GRANT = "urn:ietf:params:oauth:grant-type:token-exchange"

_state = None


def _client_auth(api, request, public_allowed=True):
    """The authenticated client id, or None after answering invalid_client."""
    header = request["headers"].get("authorization", "")
    form = request["form"] or {}
    if header.startswith("Basic "):
        try:
            decoded = base64.b64decode(header[6:]).decode()
            raw_id, raw_secret = decoded.split(":", 1)
            client_id = urllib.parse.unquote_plus(raw_id)
            secret = urllib.parse.unquote_plus(raw_secret)
        except Exception:  # noqa: BLE001
            api.send(401, {"error": "invalid_client", "error_description": "bad basic header"})
            return None
        with _state.lock:
            client = _state.clients.get(client_id)
        if client is None or client["secret"] is None or client["secret"] != secret:
            api.send(401, {"error": "invalid_client", "error_description": "client authentication failed"})
            return None
        return client_id
    client_id = one(form, "client_id")
    with _state.lock:
        client = _state.clients.get(client_id)
        accept = _state.config["accept_public_clients"]
    if public_allowed and client_id and ((client and client["secret"] is None) or (client is None and accept)):
        return client_id
    api.send(401, {"error": "invalid_client", "error_description": "client authentication required"})
    return None


def _issue(client_id, username, kind, with_refresh, with_vault, extra=None):
    """Issues an access token (and a refresh token and vault session when asked); uses no request state."""
    config = _state.config
    lifetime = config["token_lifetime"]
    token = "at-" + secrets.token_hex(12)
    _state.access_tokens[token] = {"client_id": client_id, "username": username, "kind": kind,
                                   "expires_at": time.time() + lifetime, "revoked": False}
    answer = {"access_token": token, "token_type": "Bearer"}
    if config["expires_in"] is None:
        answer["expires_in"] = lifetime
    elif config["expires_in"] != "omit":
        answer["expires_in"] = config["expires_in"]
    if with_refresh:
        refresh = "rt-" + secrets.token_hex(12)
        _state.refresh_tokens[refresh] = {"client_id": client_id, "username": username, "kind": kind,
                                          "revoked": False}
        answer["refresh_token"] = refresh
    if with_vault and config["issue_vault_session"]:
        answer["vaultSession"] = "vs-" + secrets.token_hex(8)
    answer.update(extra or {})
    return answer


def oauth_token(api, request):
    form = request["form"] or {}
    grant = one(form, "grant_type")
    if grant == "client_credentials":
        client_id = _client_auth(api, request, public_allowed=False)
        if client_id is None:
            return
        with _state.lock:
            answer = _issue(client_id, None, "client", False, one(form, "authVault") == "access")
        return api.send(200, answer)
    if grant == "refresh_token":
        client_id = _client_auth(api, request)
        if client_id is None:
            return
        with _state.lock:
            info = _state.refresh_tokens.get(one(form, "refresh_token"))
            if info is None or info["revoked"] or info["client_id"] != client_id:
                return api.send(400, {"error": "invalid_grant", "error_description": "refresh token unknown"})
            rotate = _state.config["rotate_refresh_token"]
            if rotate:
                info["revoked"] = True
            answer = _issue(client_id, info["username"], info["kind"], rotate,
                            one(form, "authVault") == "access")
        return api.send(200, answer)
    if grant == DEVICE_CODE_GRANT:
        client_id = _client_auth(api, request)
        if client_id is None:
            return
        with _state.lock:
            device = _state.device_codes.get(one(form, "device_code"))
            if device is None or device["client_id"] != client_id:
                return api.send(400, {"error": "invalid_grant", "error_description": "unknown device code"})
            device["polls"] += 1
            auto = _state.config["device_auto_approve_after"]
            if device["status"] == "pending" and auto is not None and device["polls"] > auto:
                device["status"] = "approved"
                device["username"] = device["username"] or _state.config["device_username"]
            if device["status"] == "pending":
                return api.send(400, {"error": "authorization_pending"})
            if device["status"] == "denied":
                return api.send(400, {"error": "access_denied"})
            if device["status"] == "used":
                return api.send(400, {"error": "invalid_grant", "error_description": "code already used"})
            device["status"] = "used"
            asked = device["form"]
            target = one(asked, "resource")
            answer = _issue(client_id, device["username"], "user",
                            _state.config["issue_refresh_token"], one(asked, "authVault") == "access")
            if target:
                _state.access_tokens[answer["access_token"]]["resource"] = target
        return api.send(200, answer)
    if grant == TOKEN_EXCHANGE_GRANT:
        client_id = _client_auth(api, request)
        if client_id is None:
            return
        with _state.lock:
            info = _state.access_tokens.get(one(form, "subject_token"))
            valid = info is not None and not info["revoked"] and info["expires_at"] > time.time()
            if not valid:
                return api.send(400, {"error": "invalid_grant", "error_description": "subject token invalid"})
            claims = json.dumps({"sub": info["username"], "aud": one(form, "resource")},
                                separators=(",", ":"))
            exchanged = base64.urlsafe_b64encode(claims.encode()).decode().rstrip("=")
            answer = {"access_token": exchanged, "issued_token_type":
                      "urn:ietf:params:oauth:token-type:access_token", "token_type": "Bearer",
                      "expires_in": _state.config["token_lifetime"]}
        return api.send(200, answer)
    return api.send(400, {"error": "unsupported_grant_type"})


def oauth_authorize_device(api, request):
    client_id = _client_auth(api, request)
    if client_id is None:
        return
    form = request["form"] or {}
    with _state.lock:
        device_code = "dc-" + secrets.token_hex(12)
        user_code = "%04d-%04d" % (secrets.randbelow(10000), secrets.randbelow(10000))
        _state.device_codes[device_code] = {"user_code": user_code, "client_id": client_id, "status": "pending",
                                            "polls": 0, "username": None, "form": form}
        config = _state.config
    verification = api.base_url() + "/device"
    answer = {"device_code": device_code, "user_code": user_code, "verification_uri": verification,
              "verification_uri_complete": verification + "?user_code=" + user_code,
              "expires_in": config["device_expires_in"]}
    if config["interval"] is not None:
        answer["interval"] = config["interval"]
    api.send(200, answer)


def oauth_revoke(api, request):
    client_id = _client_auth(api, request)
    if client_id is None:
        return
    form = request["form"] or {}
    # A test can hold back the revocation of one token while others go through.
    _state.wait_at("revoke " + str(one(form, "token")))
    with _state.lock:
        _state.revocations.append({"client_id": client_id, "token": one(form, "token")})
        info = _state.access_tokens.get(one(form, "token"))
        if info is not None:
            info["revoked"] = True
    api.send(200, b"")


def rest_info(api, request):
    if request["headers"].get("accept") != MEDIA_TYPE:
        return api.send(406, "", None)
    with _state.lock:
        version = _state.config["version"]
    api.send(200, {"$type": "simple.VersionInfo", "orvaneVersion": version, "contractVersions": [87]},
             MEDIA_TYPE)


def _me(api, request, kind, resource, table, key):
    """The party signed in with the request's token (`kind` "user" or "client"), looked up in the state's `table` by
    the token's `key`, with its self link under API/`resource`/; None once the failure is answered: the token's
    own, 403 for a token of the other kind, 404 for a party not known."""
    info = api.authorized(request)
    if info is None:
        return None
    if info["kind"] != kind:
        api.error_report(403, "Not an account" if kind == "user" else "Not a client", reason="Forbidden")
        return None
    with _state.lock:
        party = getattr(_state, table).get(info[key])
    if party is None:
        api.error_report(404, "No such " + resource, reason="Not Found")
        return None
    return info, party, self_link(api.base_url(), API + "/" + resource + "/" + party["uuid"], party["id"])


def rest_account_me(api, request):
    found = _me(api, request, "user", "account", "users", "username")
    if found is None:
        return
    _, user, links = found
    account = {"$type": "auth.Account", "links": links,
               "permissions": [], "additionalObjects": {}, "validity": "VALID", "uuid": user["uuid"],
               "username": user["username"], "displayName": user["displayName"], "active": True,
               "email": user["email"], "accountPermissions": [], "directoryName": "Internal"}
    api.send(200, {k: v for k, v in account.items() if v is not None}, MEDIA)


def rest_client_me(api, request):
    found = _me(api, request, "client", "client", "clients", "client_id")
    if found is None:
        return
    info, client, links = found
    client_app = {"$type": "client.OAuth2Client", "links": links,
                  "permissions": [], "additionalObjects": {}, "uuid": client["uuid"],
                  "clientId": info["client_id"], "name": client["name"], "accountPermissions": []}
    api.send(200, client_app, MEDIA)


def issue_token(data):
    """A token as a sign-in would give it, for tests that start from a signed-in session."""
    with _state.lock:
        kind = data.get("kind", "user")
        client_id = data.get("client_id")
        if kind == "client" and client_id not in _state.clients:
            _state.add_client(client_id, data.get("secret") or "secret")
        saved = dict(_state.config)
        if "lifetime" in data:
            _state.config["token_lifetime"] = data["lifetime"]
        answer = _issue(client_id, data.get("username", "alice") if kind == "user" else None, kind,
                        data.get("refresh", False), data.get("vault", True))
        _state.config = saved
        return answer


def register(router):
    global _state
    _state = router.state
    router.add("POST", "/login/oauth2/token", oauth_token)
    router.add("POST", "/login/oauth2/authorizedevice", oauth_authorize_device)
    router.add("POST", "/login/oauth2/revoke", oauth_revoke)
    router.add("GET", API + "/info", rest_info)
    router.add("GET", API + "/account/me", rest_account_me)
    router.add("GET", API + "/client/me", rest_client_me)
    router.control("POST", "/_control/issue_token", issue_token)
