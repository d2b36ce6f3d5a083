#!/usr/bin/env python3
"""A fake Orvane server for the end-to-end tests (Python standard library only).

It serves HTTPS on 127.0.0.1 with a certificate of a throwaway test authority and answers:

- the routes of its route modules, one per area: routes_signin.py (the OAuth 2.0 endpoints, the server version,
  the signed-in account or client), routes_vault.py, routes_query.py and routes_provisioning.py;
- any route a test adds: a fixed answer, a queue of scripted answers, or a paged list that follows the
  "Range" header with "Content-Range".

This file holds what every area shares: the server state (settings, users, clients, tokens, device codes), the
request log, the bearer-token check of REST requests, the scripted and lasting answers and the control port.

A second, plain-HTTP port on 127.0.0.1 is the control interface (JSON in, JSON out): tests script answers,
change settings, approve device sign-ins, seed and inspect the data of the route modules, and fetch the log of
every request the API port received, which so holds only the requests of the client under test. A test can
also hold answers back: POST /_control/hold {"name"} closes a gate and /_control/release {"name"} opens it;
a request whose method and path make the name ("GET /orvane/rest/v1/info") is logged at once and answered only
once the gate opens (60 seconds at most; a reset opens every gate). Route modules wait at gates of their own
with router.state.wait_at(name); the revocation of a token waits at the gate "revoke TOKEN".

    python3 server.py --workdir DIR [--ca-name ca] [--hosts 127.0.0.1,localhost]

writes DIR/server.json with {"port", "control_port", "ca_file"} once both ports listen.

Answers hold only members that the client's records declare, because the client reads strictly.

Route modules: every routes_<area>.py beside this file is imported at start and its `register(router)` called;
`router.add(method, path, handler)` adds an exact route, `router.pattern(method, regex, handler)` one whose path
matches the regular expression, `router.control(method, path, handler)` a path of the control port (called as
handler(data) with the JSON body, or {}, and answered with the JSON value it returns), and `router.state` is the
server state (lock it while using it; `state.api_url` is the API port's address). A handler is
called as handler(api, request[, match]) with the connection's ApiHandler, whose helpers answer:
api.authorized(request) (checks media type and bearer token, answers 406/401 itself and then returns None),
api.send(status, body, content_type, headers), api.error_report(status, message, application_error,
parameters, reason), api.send_page(route, request) for {"paged": items}, api.base_url(). The request is the
logged dict: method, path, raw_query, query, headers (lower-case names), form, body, connection. What the route
modules share (the data of an area in the state, query filters, self links, JSON bodies) is in route_helpers.py.
"""
import argparse
import copy
import http.server
import itertools
import json
import os
import re
import socketserver
import ssl
import sys
import threading
import time
import urllib.parse
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import certs  # noqa: E402
from route_helpers import API as API_ROOT, MEDIA as MEDIA_TYPE_VERSIONED  # noqa: E402

DEFAULT_CONFIG = {
    # Lifetime of issued access tokens, in seconds, and what "expires_in" says (None: the lifetime itself;
    # "omit": the member is left out; any number: sent as is).
    "token_lifetime": 3600,
    "expires_in": None,
    # The device-authorization answer: polling interval (None leaves "interval" out), lifetime of the code.
    "interval": 0,
    "device_expires_in": 600,
    # Pending polls after which a device code approves itself (None: only through the control interface).
    "device_auto_approve_after": None,
    "device_username": "alice",
    # Whether a refresh-grant answer brings a new refresh token, and whether device sign-ins issue one.
    "rotate_refresh_token": True,
    "issue_refresh_token": True,
    # The vault session sent with tokens asked for with authVault=access.
    "issue_vault_session": True,
    "version": "25.4.1",
    # Unknown client ids without a secret count as public clients (the built-in client of the CLI).
    "accept_public_clients": True,
}


def _new_config():
    return copy.deepcopy(DEFAULT_CONFIG)


class State:
    """Everything the server knows; guarded by one lock, since both ports run threads."""

    def __init__(self):
        self.lock = threading.RLock()
        self.reset()

    def reset(self):
        with getattr(self, "lock", threading.RLock()):
            self.config = _new_config()
            self.clients = {}       # client id -> {"secret", "name", "uuid", "id"}
            self.users = {}         # username -> account members
            self.access_tokens = {}  # token -> {"client_id", "username", "kind", "expires_at", "revoked"}
            self.refresh_tokens = {}  # token -> {"client_id", "username", "revoked"}
            self.device_codes = {}   # device code -> {"user_code", "client_id", "status", "polls", "username", "form"}
            self.revocations = []    # form of every revocation request
            self.scripts = []        # [{"method", "path", "match", "response"}], consumed in order
            self.routes = {}         # (method, path) -> {"response"} or {"paged": [...], "page_status"}
            self.requests = []
            for gate in getattr(self, "gates", {}).values():
                gate.set()
            self.gates = {}          # name -> threading.Event, set once the gate opens
            self.areas = {}          # area name -> the data of a route module (route_helpers.area)
            self.serial = itertools.count(1)
            self.add_user("alice", display_name="Alice Example", email="alice@example.test")

    def wait_at(self, name, timeout=60):
        """Waits while the gate of that name is closed; call it without holding the lock."""
        with self.lock:
            gate = self.gates.get(name)
        if gate is not None:
            gate.wait(timeout)

    def add_user(self, username, display_name=None, email=None, account_uuid=None, account_id=None):
        with self.lock:
            number = account_id or (1000 + len(self.users) + 1)
            self.users[username] = {
                "username": username,
                "displayName": display_name,
                "email": email,
                "uuid": account_uuid or str(uuid.uuid4()),
                "id": number,
            }
            return self.users[username]

    def add_client(self, client_id, secret=None, name=None, client_uuid=None, client_number=None):
        with self.lock:
            number = client_number or (2000 + len(self.clients) + 1)
            self.clients[client_id] = {"secret": secret, "name": name or f"Client {client_id}",
                                       "uuid": client_uuid or str(uuid.uuid4()), "id": number}
            return self.clients[client_id]


STATE = State()


def _form_of(body):
    return urllib.parse.parse_qs(body, keep_blank_values=True)


def _matches(expected, actual):
    """Every expected name holds the expected value (a text, or a list of texts) in the actual multi-map."""
    for name, value in (expected or {}).items():
        values = actual.get(name) or []
        wanted = value if isinstance(value, list) else [value]
        if values != wanted:
            return False
    return True


class ApiHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "FakeOrvane/1.0"
    sys_version = ""

    def setup(self):
        # The TLS handshake runs here, in the connection's own thread, so one slow or failing client never
        # holds up the others.
        self.request.do_handshake()
        super().setup()
        self.connection_serial = next(STATE.serial)

    def log_message(self, *args):
        pass

    # --- plumbing -------------------------------------------------------------------------------------

    def _read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length).decode("utf-8", "replace") if length else ""

    def send(self, status, body=b"", content_type=None, headers=None, reason=None):
        if isinstance(body, (dict, list)):
            body = json.dumps(body).encode()
            content_type = content_type or "application/json"
        elif isinstance(body, str):
            body = body.encode()
        self.send_response(status, reason)
        if content_type:
            self.send_header("Content-Type", content_type)
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def _send_scripted(self, response, request):
        status = response.get("status", 200)
        headers = dict(response.get("headers") or {})
        content_type = response.get("content_type")
        if "json" in response:
            body = json.dumps(response["json"]).encode()
            if content_type is None:
                content_type = MEDIA_TYPE_VERSIONED if request["path"].startswith(API_ROOT) else "application/json"
        else:
            body = response.get("body", "")
        delay = response.get("delay")
        if delay:
            time.sleep(delay)
        if "generate" in response:
            return self._send_generated(status, response["generate"], content_type, headers)
        self.send(status, body, content_type, headers, response.get("reason"))

    def _send_generated(self, status, spec, content_type, headers):
        """A large body made on the fly: {"bytes": N} filler bytes in chunks without a length ("chunked": true), or
        under a "Content-Length" of `announce` (default N); the connection ends after the bytes either way."""
        total = spec["bytes"]
        self.send_response(status)
        self.send_header("Content-Type", content_type or MEDIA_TYPE_VERSIONED)
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        if spec.get("chunked"):
            self.send_header("Transfer-Encoding", "chunked")
        else:
            self.send_header("Content-Length", str(spec.get("announce", total)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        block = b"x" * (1 << 20)
        try:
            sent = 0
            while sent < total:
                piece = block[:min(len(block), total - sent)]
                self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece) if spec.get("chunked") else piece)
                sent += len(piece)
            if spec.get("chunked"):
                self.wfile.write(b"0\r\n\r\n")
        except OSError:
            pass  # the client stopped reading

    def error_report(self, status, message, application_error=None, parameters=None, reason=None):
        report = {"code": status, "reason": reason, "exception": "WebApplicationException", "message": message}
        if application_error:
            report["applicationError"] = application_error
        report["applicationErrorParameters"] = parameters or {}
        report = {k: v for k, v in report.items() if v is not None}
        self.send(status, report, MEDIA_TYPE_VERSIONED)

    def _handle(self):
        parsed = urllib.parse.urlsplit(self.path)
        body = self._read_body()
        content_type = self.headers.get("Content-Type") or ""
        request = {
            "method": self.command,
            "path": parsed.path,
            "raw_query": parsed.query,
            "query": urllib.parse.parse_qs(parsed.query, keep_blank_values=True),
            "headers": {name.lower(): value for name, value in self.headers.items()},
            "form": _form_of(body) if content_type.startswith("application/x-www-form-urlencoded") else None,
            "body": body,
            "connection": self.connection_serial,
            "time": time.time(),
        }
        with STATE.lock:
            STATE.requests.append(request)
        STATE.wait_at(self.command + " " + parsed.path)
        with STATE.lock:
            scripted = self._take_script(request)
        if scripted is not None:
            return self._send_scripted(scripted, request)
        route = STATE.routes.get((self.command, parsed.path))
        if route is not None:
            if route.get("auth", True) and parsed.path.startswith(API_ROOT) and not self.authorized(request):
                return
            if "paged" in route:
                return self.send_page(route, request)
            return self._send_scripted(route["response"], request)
        handler = EXACT.get((self.command, parsed.path))
        if handler is None:
            for method, pattern, pattern_handler in PATTERNS:
                match = pattern.fullmatch(parsed.path)
                if method == self.command and match:
                    return pattern_handler(self, request, match)
            if parsed.path.startswith(API_ROOT):
                return self.error_report(404, "No resource at " + parsed.path, reason="Not Found")
            return self.send(404, "no such path\n", "text/plain")
        handler(self, request)

    def _take_script(self, request):
        for i, entry in enumerate(STATE.scripts):
            if entry["method"] != request["method"] or entry["path"] != request["path"]:
                continue
            match = entry.get("match") or {}
            if not _matches(match.get("form"), request["form"] or {}):
                continue
            if not _matches(match.get("query"), request["query"]):
                continue
            del STATE.scripts[i]
            return entry["response"]
        return None

    do_GET = do_POST = do_PUT = do_DELETE = do_HEAD = do_PATCH = _handle

    # --- REST helpers ---------------------------------------------------------------------------------

    def _token_of(self, request):
        header = request["headers"].get("authorization", "")
        return header[len("Bearer "):] if header.startswith("Bearer ") else None

    def authorized(self, request, versioned=True):
        """Checks the media type and the bearer token of a REST request; answers the failure itself."""
        if versioned and request["headers"].get("accept") != MEDIA_TYPE_VERSIONED:
            self.send(406, "", None)
            return None
        token = self._token_of(request)
        with STATE.lock:
            info = STATE.access_tokens.get(token) if token else None
            valid = info is not None and not info["revoked"] and info["expires_at"] > time.time()
        if not valid:
            self.error_report(401, "Not authorized", reason="Unauthorized")
            return None
        return info

    def send_page(self, route, request):
        items = route["paged"]
        match = re.fullmatch(r"items=(\d+)-(\d+)", request["headers"].get("range", ""))
        first, last = (int(match.group(1)), int(match.group(2))) if match else (0, len(items) - 1)
        chunk = items[first:last + 1]
        total = len(items)
        # An empty page still names a valid range (as the query routes do): "items 0--1/0" is refused.
        shown_last = first + len(chunk) - 1 if chunk else first
        self.send(route.get("page_status", 206), {"items": chunk}, MEDIA_TYPE_VERSIONED,
                   {"Content-Range": f"items {first}-{shown_last}/{total}"})

    def base_url(self):
        host = self.headers.get("Host") or f"127.0.0.1:{self.server.server_address[1]}"
        return f"https://{host}"


# Exact routes: (method, path) -> handler(api, request). Pattern routes: (method, compiled regex, handler), the
# handler called as handler(api, request, match). Control paths of the route modules: (method, path) ->
# handler(data). Route modules (routes_<area>.py beside this file) add theirs through `register(router)`.
PATTERNS = []
CONTROL = {}

EXACT = {}


class Router:
    """What a route module sees: `add` an exact route, `pattern` a regular-expression route, and the state."""

    state = None  # set below

    def add(self, method, path, handler):
        EXACT[(method, path)] = handler

    def pattern(self, method, regex, handler):
        PATTERNS.append((method, re.compile(regex), handler))

    def control(self, method, path, handler):
        CONTROL[(method, path)] = handler


def load_route_modules():
    import importlib
    here = os.path.dirname(os.path.abspath(__file__))
    router = Router()
    router.state = STATE
    for name in sorted(os.listdir(here)):
        if name.startswith("routes_") and name.endswith(".py"):
            importlib.import_module(name[:-3]).register(router)


class ControlHandler(http.server.BaseHTTPRequestHandler):
    """The tests' side: POST/GET/DELETE under /_control with JSON bodies."""

    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def _reply(self, value, status=200):
        body = json.dumps(value).encode()
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def _json(self):
        length = int(self.headers.get("Content-Length") or 0)
        return json.loads(self.rfile.read(length) or b"{}") if length else {}

    def _route_module(self, path, data):
        """Answers a control path of a route module; False when no module has that path."""
        handler = CONTROL.get((self.command, path))
        if handler is None:
            return False
        try:
            answer = handler(data)
        except (KeyError, TypeError, ValueError, AttributeError) as error:
            self._reply({"error": "bad control request: %r" % (error,)}, 400)
        else:
            self._reply(answer)
        return True

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        if self._route_module(path, {}):
            return None
        with STATE.lock:
            if path == "/_control/requests":
                return self._reply(STATE.requests)
            if path == "/_control/tokens":
                return self._reply({"access": STATE.access_tokens, "refresh": STATE.refresh_tokens,
                                    "revocations": STATE.revocations,
                                    "devices": {k: {kk: vv for kk, vv in v.items() if kk != "form"}
                                                for k, v in STATE.device_codes.items()}})
            if path == "/_control/config":
                return self._reply(STATE.config)
        self._reply({"error": "unknown control path"}, 404)

    def do_DELETE(self):
        path = urllib.parse.urlsplit(self.path).path
        if path == "/_control/requests":
            with STATE.lock:
                STATE.requests.clear()
            return self._reply({})
        self._reply({"error": "unknown control path"}, 404)

    def do_POST(self):
        path = urllib.parse.urlsplit(self.path).path
        try:
            data = self._json()
        except ValueError:
            return self._reply({"error": "not JSON"}, 400)
        if self._route_module(path, data):
            return None
        with STATE.lock:
            if path == "/_control/reset":
                STATE.reset()
                return self._reply({})
            if path == "/_control/config":
                unknown = set(data) - set(DEFAULT_CONFIG)
                if unknown:
                    return self._reply({"error": "unknown settings " + ", ".join(sorted(unknown))}, 400)
                STATE.config.update(data)
                return self._reply(STATE.config)
            if path == "/_control/clients":
                return self._reply(STATE.add_client(data["client_id"], data.get("secret"), data.get("name"),
                                                    data.get("uuid"), data.get("id")))
            if path == "/_control/users":
                return self._reply(STATE.add_user(data["username"], data.get("displayName"), data.get("email"),
                                                  data.get("uuid"), data.get("id")))
            if path in ("/_control/device/approve", "/_control/device/deny"):
                return self._reply({"devices": self._decide(data, "approved" if path.endswith("approve") else "denied")})
            if path == "/_control/hold":
                STATE.gates.setdefault(data["name"], threading.Event())
                return self._reply({})
            if path == "/_control/release":
                gate = STATE.gates.pop(data["name"], None)
                if gate is not None:
                    gate.set()
                return self._reply({"released": gate is not None})
            if path == "/_control/script":
                for response in data["responses"]:
                    STATE.scripts.append({"method": data.get("method", "GET"), "path": data["path"],
                                          "match": data.get("match"), "response": response})
                return self._reply({"queued": len(STATE.scripts)})
            if path == "/_control/route":
                key = (data.get("method", "GET"), data["path"])
                if data.get("remove"):
                    STATE.routes.pop(key, None)
                else:
                    STATE.routes[key] = {k: v for k, v in data.items() if k not in ("method", "path")}
                return self._reply({})
            if path == "/_control/expire_tokens":
                for info in STATE.access_tokens.values():
                    info["expires_at"] = 0
                return self._reply({})
            if path == "/_control/shutdown":
                self._reply({})
                threading.Thread(target=shutdown, daemon=True).start()
                return None
        self._reply({"error": "unknown control path"}, 404)

    def _decide(self, data, status):
        """Approves or denies pending device codes: the one named by user code or verification address, else all."""
        user_code = data.get("user_code")
        address = data.get("verification_uri")
        if address and not user_code:
            user_code = (urllib.parse.parse_qs(urllib.parse.urlsplit(address).query).get("user_code") or [None])[0]
        decided = []
        for code, device in STATE.device_codes.items():
            if device["status"] != "pending" or (user_code and device["user_code"] != user_code):
                continue
            device["status"] = status
            device["username"] = data.get("username") or STATE.config["device_username"]
            decided.append(device["user_code"])
        return decided


class ThreadingServer(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        # Refused handshakes and dropped connections are part of the tests.
        pass


SERVERS = []


def shutdown():
    for server in SERVERS:
        server.shutdown()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--workdir", required=True)
    parser.add_argument("--ca-name", default="ca", help="sign the server certificate with this CA (made if missing)")
    parser.add_argument("--hosts", default="127.0.0.1,localhost", help="names the certificate is valid for")
    args = parser.parse_args()
    load_route_modules()

    os.makedirs(args.workdir, exist_ok=True)
    ca_file = os.path.join(args.workdir, f"{args.ca_name}.pem")
    if not os.path.exists(ca_file):
        certs.make_ca(args.workdir, args.ca_name)
    cert, key = certs.make_server_cert(args.workdir, args.ca_name, f"server-{os.getpid()}", args.hosts.split(","))

    api = ThreadingServer(("127.0.0.1", 0), ApiHandler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    api.socket = context.wrap_socket(api.socket, server_side=True, do_handshake_on_connect=False)
    STATE.api_url = f"https://127.0.0.1:{api.server_address[1]}"
    control = ThreadingServer(("127.0.0.1", 0), ControlHandler)
    SERVERS.extend([api, control])

    threads = [threading.Thread(target=s.serve_forever, daemon=True) for s in SERVERS]
    for t in threads:
        t.start()
    info = {"port": api.server_address[1], "control_port": control.server_address[1], "ca_file": ca_file}
    temporary = os.path.join(args.workdir, "server.json.tmp")
    with open(temporary, "w") as out:
        json.dump(info, out)
    os.replace(temporary, os.path.join(args.workdir, "server.json"))
    for t in threads:
        t.join()


if __name__ == "__main__":
    main()
