"""Shared set-up of the query and provisioning end-to-end tests: a signed-in session written straight into the
credentials file (a token the fake server issued, so no sign-in runs), the fake server's accounts, groups,
vault records and provisioning status seeded over its API port, and record builders.

    class MyTest(QueryTestCase):
        def test_accounts(self):
            self.sign_in()
            self.seed_query(accounts=[account(UUID_A, "alice")])
            result = self.orvane("query", "accounts")
"""
import datetime
import json
import os
import ssl
import urllib.parse
import urllib.request

from fake_server import FakeServerTestCase

API = "/orvane/rest/v1"
MEDIA = "application/vnd.calvost.orvane+json;version=v87"
ACCOUNT = "0a0b0c0d-0000-4000-8000-00000000aaaa"
CLIENT = "0c0c0c0c-0000-4000-8000-00000000cccc"
ACCOUNT_ID = 1001
CLIENT_ID = 42
BUILT_IN_CLIENT = "5c7f3b0e-2f4d-4c1b-9a8e-6d2f1c0b7a91"


def uuid_of(number):
    """A readable UUID for fixtures: 00000000-0000-4000-8000-<number in 12 digits>."""
    return "00000000-0000-4000-8000-%012d" % number


def account(number, username, display_name=None, **members):
    return {"uuid": uuid_of(number), "username": username, "displayName": display_name, **members}


def group(number, name, **members):
    return {"uuid": uuid_of(number), "name": name, **members}


def instant(moment):
    return moment.astimezone(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


def from_now(**delta):
    """An instant relative to now, whole seconds, as the server writes it."""
    return instant(datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0) + datetime.timedelta(**delta))


def parse_instant(text):
    head, _, fraction = text.rstrip("Z").partition(".")
    moment = datetime.datetime.fromisoformat(head + "+00:00")
    return moment + datetime.timedelta(microseconds=int((fraction or "0")[:6].ljust(6, "0")))


def local(text, zone):
    """How the printers show an instant under the given zone: "yyyy-MM-dd HH:mm"."""
    import zoneinfo
    return parse_instant(text).astimezone(zoneinfo.ZoneInfo(zone)).strftime("%Y-%m-%d %H:%M")


def query_of(request):
    """The decoded query parameters of a logged request, in order."""
    return urllib.parse.parse_qsl(request["raw_query"], keep_blank_values=True)


class QueryTestCase(FakeServerTestCase):

    def setUp(self):
        super().setUp()
        self.base = self.server.url.rstrip("/")
        self.server.add_user("alice", displayName="Alice Example", uuid=ACCOUNT, id=ACCOUNT_ID)

    def sign_in(self, kind="user", refresh=False, **members):
        """Writes an active session with a valid token: a user ("alice") or the client application "app-1"."""
        if kind == "client":
            self.server.add_client("app-1", secret="s3cret", name="Robot", uuid=CLIENT, id=CLIENT_ID)
            token = self.server.issue_token(kind="client", client_id="app-1")
            session = {"index": 1, "uri": self.server.url, "clientId": "app-1", "clientSecret": "s3cret",
                       "clientCredentialsGrant": True, "storeSecret": True, "username": "Robot",
                       "authPartyUri": self.base + API + "/client/" + CLIENT, "authPartyId": CLIENT_ID}
        else:
            token = self.server.issue_token(username="alice", refresh=refresh)
            session = {"index": 1, "uri": self.server.url, "clientId": BUILT_IN_CLIENT,
                       "clientCredentialsGrant": False, "storeSecret": False, "username": "alice",
                       "authPartyUri": self.base + API + "/account/" + ACCOUNT, "authPartyId": ACCOUNT_ID}
            if token.get("refresh_token"):
                session["refreshToken"] = token["refresh_token"]
        return self.store_session(session, token, from_now(hours=1), **members)

    def _api(self, method, path, data=None):
        context = ssl.create_default_context(cafile=self.server.ca_file)
        body = json.dumps(data).encode() if data is not None else None
        request = urllib.request.Request(self.base + path, data=body, method=method,
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=30, context=context) as answer:
            return json.loads(answer.read() or b"null")

    def seed_query(self, **lists):
        return self._api("POST", "/_query/seed", lists)

    def generate_accounts(self, count):
        return self._api("POST", "/_query/generate", {"accounts": count})

    def seed_provisioning(self, **data):
        return self._api("POST", "/_provisioning/seed", data)

    def provisioning_state(self):
        return self._api("GET", "/_provisioning/state")

    def api_requests(self, path, method="GET"):
        """The logged requests of one REST path (under the API root), in order."""
        return self.server.requests(API + path, method)

    def run_ok(self, *args, **kwargs):
        result = self.orvane(*args, **kwargs)
        self.assertEqual(result.returncode, 0, result)
        return result

    def assertFails(self, result, stderr, stdout=""):
        self.assertEqual((result.returncode, result.stdout, result.stderr), (1, stdout, stderr))
