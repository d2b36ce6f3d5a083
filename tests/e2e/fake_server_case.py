"""Starts and stops the fake Orvane server for a test class, and runs the orvane binary against it.

    class MyTest(FakeServerTestCase):
        def test_login(self):
            result = self.orvane("login", "--uri", self.server.url)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(self.server.requests(path="/login/oauth2/token")[-1]["form"]["grant_type"], [...])

Every test gets a fresh server state (`reset`), a fresh home directory (-Duser.home) and a recording stand-in
for `xdg-open` on PATH that, unless told otherwise, approves the device sign-in it is asked to open through
the server's control interface, as a person in the browser would. `SignedInTestCase` starts every test from a
signed-in session instead (the base of the vault, query and provisioning tests). The time helpers are in
`instants`.

The tests talk to the server only through its control port (`FakeServer`): settings, scripted answers, the
seeding and state of the vault, query and provisioning data (`call`), and the log of the requests, which so holds
the requests of the client under test and nothing else.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

from harness import HERE, ORVANE_BIN, OrvaneTestCase  # noqa: F401 (ORVANE_BIN: for the tests)
from instants import from_now

# The fake server's own modules import as the package `fake_server` of the tests' directory.
sys.path.append(os.path.dirname(HERE))
from fake_server import certs  # noqa: E402

SERVER = os.path.join(HERE, "..", "fake_server", "server.py")
API = "/orvane/rest/v1"
MEDIA = "application/vnd.calvost.orvane+json;version=v87"
BUILT_IN_CLIENT = "5c7f3b0e-2f4d-4c1b-9a8e-6d2f1c0b7a91"

# A recording browser: appends the address to a log and, when asked, approves the sign-in at the server.
BROWSER_SCRIPT = """#!{python}
import json, sys, urllib.request
address = sys.argv[1] if len(sys.argv) > 1 else ""
with open({log!r}, "a") as log:
    log.write(json.dumps(sys.argv[1:]) + "\\n")
try:
    with open({mode!r}) as f:
        mode = json.load(f)
except OSError:
    mode = {{}}
if mode.get("approve", True):
    body = json.dumps({{"verification_uri": address, "username": mode.get("username")}}).encode()
    request = urllib.request.Request({control!r} + "/_control/device/" + ("approve" if mode.get("allow", True) else "deny"),
                                     data=body, headers={{"Content-Type": "application/json"}}, method="POST")
    urllib.request.urlopen(request, timeout=10).read()
"""


class FakeServer:
    def __init__(self, workdir, ca_name="ca", hosts="127.0.0.1,localhost"):
        self.workdir = workdir
        self.ca_name = ca_name
        self.hosts = hosts
        self.process = None
        self.port = None
        self.control_port = None
        self.ca_file = None

    def start(self, timeout=30):
        info_file = os.path.join(self.workdir, "server.json")
        if os.path.exists(info_file):
            os.remove(info_file)
        self.process = subprocess.Popen([sys.executable, SERVER, "--workdir", self.workdir, "--ca-name", self.ca_name,
                                         "--hosts", self.hosts], stdin=subprocess.DEVNULL)
        deadline = time.time() + timeout
        while not os.path.exists(info_file):
            if self.process.poll() is not None:
                raise RuntimeError("the fake server ended at start")
            if time.time() > deadline:
                self.stop()
                raise RuntimeError("the fake server did not start")
            time.sleep(0.05)
        with open(info_file) as f:
            info = json.load(f)
        self.port, self.control_port, self.ca_file = info["port"], info["control_port"], info["ca_file"]
        return self

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None

    @property
    def url(self):
        """The server address as a user gives it to `login --uri`."""
        return f"https://127.0.0.1:{self.port}/"

    @property
    def control_url(self):
        return f"http://127.0.0.1:{self.control_port}"

    def call(self, method, path, data=None):
        """A call to the control port: `data` goes as JSON, the JSON answer comes back."""
        body = json.dumps(data).encode() if data is not None else None
        request = urllib.request.Request(self.control_url + path, data=body, method=method,
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=10) as answer:
            return json.loads(answer.read() or b"null")

    # --- the control interface ------------------------------------------------------------------------

    def reset(self):
        return self.call("POST", "/_control/reset", {})

    def config(self, **settings):
        return self.call("POST", "/_control/config", settings)

    def add_client(self, client_id, secret=None, name=None, **members):
        return self.call("POST", "/_control/clients", {"client_id": client_id, "secret": secret, "name": name, **members})

    def add_user(self, username, **members):
        return self.call("POST", "/_control/users", {"username": username, **members})

    def approve(self, **which):
        return self.call("POST", "/_control/device/approve", which)

    def deny(self, **which):
        return self.call("POST", "/_control/device/deny", which)

    def script(self, path, *responses, method="GET", match=None):
        """Queues answers for one method and path; each is used once, in order, before any other handling.
        An answer: {"status", "headers", "json" or "body" or "generate", "content_type", "reason", "delay"} (see
        ApiHandler._send_generated for "generate"); `match` limits the
        queue to requests whose form or query hold the given values ({"form": {"grant_type": "refresh_token"}})."""
        return self.call("POST", "/_control/script", {"path": path, "method": method, "match": match,
                                                      "responses": list(responses)})

    def route(self, path, response=None, method="GET", paged=None, auth=True, remove=False, page_status=206):
        """A lasting answer for a method and path: a fixed `response`, or a `paged` list of items answered by
        the "Range" header with "Content-Range". REST routes check the bearer token unless auth is False."""
        data = {"path": path, "method": method, "auth": auth, "remove": remove}
        if paged is not None:
            data["paged"] = paged
            data["page_status"] = page_status
        else:
            data["response"] = response or {}
        return self.call("POST", "/_control/route", data)

    def hold(self, name):
        """Closes the gate `name`: requests named "METHOD /path" by it wait there until `release`."""
        return self.call("POST", "/_control/hold", {"name": name})

    def release(self, name):
        return self.call("POST", "/_control/release", {"name": name})

    def requests(self, path=None, method=None):
        found = self.call("GET", "/_control/requests")
        return [r for r in found if (path is None or r["path"] == path) and (method is None or r["method"] == method)]

    def clear_requests(self):
        return self.call("DELETE", "/_control/requests")

    def tokens(self):
        return self.call("GET", "/_control/tokens")

    def issue_token(self, username="alice", kind="user", client_id=None, lifetime=None, refresh=False, vault=True):
        """A token as a sign-in would give it: {"access_token", "expires_in", "refresh_token"?, "vaultSession"?}.
        kind "client" signs in the client application `client_id` (registered with a secret when unknown)."""
        data = {"username": username, "kind": kind, "client_id": client_id, "refresh": refresh, "vault": vault}
        if lifetime is not None:
            data["lifetime"] = lifetime
        return self.call("POST", "/_control/issue_token", data)

    def expire_tokens(self):
        return self.call("POST", "/_control/expire_tokens", {})


def make_ca(directory, name):
    return certs.make_ca(directory, name)


def uuid_of(number):
    """A readable UUID for fixtures: 00000000-0000-4000-8000-<number in 12 digits>."""
    return "00000000-0000-4000-8000-%012d" % number


def query_of(request):
    """The decoded query parameters of a logged request, in order."""
    return urllib.parse.parse_qsl(request["raw_query"], keep_blank_values=True)


class FakeServerTestCase(OrvaneTestCase):
    """One fake server per test class; a fresh server state, home directory and browser for every test. Every run
    trusts the server's authority, finds the stand-in browser first on PATH and ignores proxy settings."""

    server = None
    ca_name = "ca"
    hosts = "127.0.0.1,localhost"

    @classmethod
    def setUpClass(cls):
        cls.workdir = tempfile.mkdtemp(prefix="orvane-e2e-")
        cls.server = FakeServer(cls.workdir, cls.ca_name, cls.hosts).start()

    @classmethod
    def tearDownClass(cls):
        if cls.server:
            cls.server.stop()
        shutil.rmtree(cls.workdir, ignore_errors=True)

    def setUp(self):
        super().setUp()
        self.server.reset()
        self.bin_dir = os.path.join(self.home, "bin")
        os.makedirs(self.bin_dir)
        self.browser_log = os.path.join(self.home, "browser.log")
        self.browser_mode = os.path.join(self.home, "browser.json")
        script = os.path.join(self.bin_dir, "xdg-open")
        with open(script, "w") as f:
            f.write(BROWSER_SCRIPT.format(python=sys.executable, log=self.browser_log, mode=self.browser_mode,
                                          control=self.server.control_url))
        os.chmod(script, 0o755)

    def properties(self):
        return dict(super().properties(), **{"os.name": "Linux"})

    def environment(self):
        environment = {k: v for k, v in super().environment().items() if not k.lower().endswith("_proxy")}
        environment["PATH"] = self.bin_dir + os.pathsep + environment.get("PATH", "")
        environment["SSL_CERT_FILE"] = self.server.ca_file
        environment.pop("SSL_CERT_DIR", None)
        return environment

    def orvane(self, *words, ca_file=None, env=None, **options):
        """Runs the binary; `ca_file` is the authority it trusts in place of the server's."""
        if ca_file is not None:
            env = dict(env or {}, SSL_CERT_FILE=ca_file)
        return super().orvane(*words, env=env, **options)

    def browser(self, approve=True, allow=True, username=None):
        """How the stand-in browser behaves: approve the sign-in (or deny it), or do nothing at all."""
        with open(self.browser_mode, "w") as f:
            json.dump({"approve": approve, "allow": allow, "username": username}, f)

    def browser_calls(self, wait=0.0):
        """The argument lists the browser was started with (it is not waited for, so allow it a moment)."""
        deadline = time.time() + wait
        while True:
            if os.path.exists(self.browser_log):
                with open(self.browser_log) as f:
                    calls = [json.loads(line) for line in f if line.strip()]
                if calls or time.time() >= deadline:
                    return calls
            elif time.time() >= deadline:
                return []
            time.sleep(0.05)

    def store_session(self, session, token, expires_at, **members):
        """Writes `session` as the only, active session, holding the issued token; `members` override it and a
        member set to None is left out."""
        session = dict(session, accessToken=token["access_token"], accessTokenExpiresAt=expires_at)
        if token.get("vaultSession"):
            session["vaultSession"] = token["vaultSession"]
        session.update(members)
        session = {k: v for k, v in session.items() if v is not None}
        self.home.write_credentials({"lastActive": 1, "credentials": {"1": session}})
        self.token = token["access_token"]
        self.vault_session = token.get("vaultSession")
        return session


class SignedInTestCase(FakeServerTestCase):
    """Starts from a signed-in session written straight into the credentials file (a token the fake server issued,
    so no sign-in runs): the user "alice" with the account `account_uuid`, or the client application "app-1" with
    the client `client_uuid`; a subclass names these and their numbers. `base` is the server's address without the
    closing slash."""

    account_uuid = account_number = client_uuid = client_number = None

    def setUp(self):
        super().setUp()
        self.base = self.server.url.rstrip("/")
        self.server.add_user("alice", displayName="Alice Example", uuid=self.account_uuid, id=self.account_number)

    def sign_in(self, kind="user", refresh=False, vault_session=True, **members):
        """Writes an active session with a valid token: a user ("alice") or the client application "app-1"; with a
        refresh token and without a vault session when asked. `members` override the session's members."""
        if kind == "client":
            self.server.add_client("app-1", secret="s3cret", name="Robot", uuid=self.client_uuid, id=self.client_number)
            token = self.server.issue_token(kind="client", client_id="app-1", vault=vault_session)
            session = {"index": 1, "uri": self.server.url, "clientId": "app-1", "clientSecret": "s3cret",
                       "clientCredentialsGrant": True, "storeSecret": True, "username": "Robot",
                       "authPartyUri": self.base + API + "/client/" + self.client_uuid,
                       "authPartyId": self.client_number}
        else:
            token = self.server.issue_token(username="alice", refresh=refresh, vault=vault_session)
            session = {"index": 1, "uri": self.server.url, "clientId": BUILT_IN_CLIENT,
                       "clientCredentialsGrant": False, "storeSecret": False, "username": "alice",
                       "authPartyUri": self.base + API + "/account/" + self.account_uuid,
                       "authPartyId": self.account_number}
            if token.get("refresh_token"):
                session["refreshToken"] = token["refresh_token"]
        return self.store_session(session, token, from_now(hours=1), **members)

    def api_requests(self, path, method="GET"):
        """The logged requests of one REST path (under the API root), in order."""
        return self.server.requests(API + path, method)

    def run_ok(self, *args, **kwargs):
        result = self.orvane(*args, **kwargs)
        self.assertEqual(result.returncode, 0, result)
        return result

    def assertFails(self, result, stderr, stdout=""):
        self.assertEqual((result.returncode, result.stdout, result.stderr), (1, stdout, stderr))
