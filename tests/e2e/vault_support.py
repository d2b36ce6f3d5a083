"""Shared set-up of the vault end-to-end tests: a signed-in session written straight into the credentials file
(a token the fake server issued, so no sign-in runs), the fake server's vaults seeded and inspected over its
API port, and a few record builders.

    class MyTest(VaultTestCase):
        def test_list(self):
            self.sign_in()
            self.seed(self.personal, [record("Mail", RECORD_1)], {RECORD_1: {"password": "pw"}})
            result = self.orvane("vault", "list", "--personal")
"""
import datetime
import json
import ssl
import urllib.request

from fake_server import FakeServerTestCase

API = "/orvane/rest/v1"
MEDIA = "application/vnd.calvost.orvane+json;version=v87"
ACCOUNT = "0a0b0c0d-0000-4000-8000-000000000001"
CLIENT = "0c0c0c0c-0000-4000-8000-000000000002"
GROUP = "06060606-0000-4000-8000-000000000003"
OTHER_GROUP = "06060606-0000-4000-8000-000000000004"
OTHER_ACCOUNT = "0a0b0c0d-0000-4000-8000-000000000005"
RECORD_1 = "11111111-1111-4111-8111-111111111111"
RECORD_2 = "22222222-2222-4222-8222-222222222222"
RECORD_3 = "33333333-3333-4333-8333-333333333333"
BUILT_IN_CLIENT = "5c7f3b0e-2f4d-4c1b-9a8e-6d2f1c0b7a91"


def record(name, uuid, **members):
    """A vault record as a test seeds it; the server adds links, types and the defaults."""
    return {"uuid": uuid, "name": name, **members}


def later(seconds=3600):
    moment = datetime.datetime.now(datetime.timezone.utc) + datetime.timedelta(seconds=seconds)
    return moment.strftime("%Y-%m-%dT%H:%M:%SZ")


def traces(stderr):
    return [line.split(" TRACE ", 1)[1] for line in stderr.splitlines() if " TRACE " in line]


class VaultTestCase(FakeServerTestCase):

    def setUp(self):
        super().setUp()
        self.base = self.server.url.rstrip("/")
        self.personal = API + "/account/" + ACCOUNT
        self.client_vault = API + "/client/" + CLIENT
        self.group_vault = API + "/group/" + GROUP
        self.server.add_user("alice", displayName="Alice Example", uuid=ACCOUNT, id=1001)

    # --- the session --------------------------------------------------------------------------------

    def sign_in(self, kind="user", vault_session=True, **members):
        """Writes an active session with a valid token: a user ("alice") or the client application "app-1"."""
        if kind == "client":
            self.server.add_client("app-1", secret="s3cret", name="Robot", uuid=CLIENT, id=42)
            token = self.server.issue_token(kind="client", client_id="app-1", vault=vault_session)
            session = {"index": 1, "uri": self.server.url, "clientId": "app-1", "clientSecret": "s3cret",
                       "clientCredentialsGrant": True, "storeSecret": True, "username": "Robot",
                       "authPartyUri": self.base + self.client_vault, "authPartyId": 42}
        else:
            token = self.server.issue_token(username="alice", vault=vault_session)
            session = {"index": 1, "uri": self.server.url, "clientId": BUILT_IN_CLIENT,
                       "clientCredentialsGrant": False, "storeSecret": False, "username": "alice",
                       "authPartyUri": self.base + self.personal, "authPartyId": 1001}
        return self.store_session(session, token, later(), **members)

    # --- the fake server's vaults ---------------------------------------------------------------------

    def _api(self, method, path, data=None):
        context = ssl.create_default_context(cafile=self.server.ca_file)
        body = json.dumps(data).encode() if data is not None else None
        request = urllib.request.Request(self.base + path, data=body, method=method,
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=30, context=context) as answer:
            return json.loads(answer.read() or b"null")

    def seed(self, holder, records, secrets=None, holder_record=None):
        return self._api("POST", "/_vault/seed", {"holder": holder, "records": records, "secrets": secrets or {},
                                                  "holder_record": holder_record})["records"]

    def export_settings(self, **settings):
        return self._api("POST", "/_vault/export", settings)

    def vault_state(self):
        return self._api("GET", "/_vault/state")

    def records_in(self, holder):
        return self.vault_state()["vaults"].get(holder, [])

    def group_answer(self, uuid=GROUP, name="Ops"):
        """Makes the group look-up by UUID answer with one group whose vault is `API/group/uuid`."""
        group = {"$type": "group.Group", "links": [{"id": 7, "rel": "self", "href": self.base + API + "/group/" + uuid}],
                 "permissions": [], "additionalObjects": {}, "uuid": uuid, "name": name, "admin": False}
        return group

    def route_groups(self, *groups):
        """Lasting answer of GET group?uuid=..: the given groups (none: an empty list)."""
        self.server.route(API + "/group", {"status": 200, "json": {"items": list(groups), "segments": []}})

    def route_accounts(self, *accounts):
        self.server.route(API + "/account", {"status": 200, "json": {"items": list(accounts), "segments": []}})

    def account_answer(self, uuid=OTHER_ACCOUNT, username="bob"):
        return {"$type": "auth.Account", "links": [{"id": 9, "rel": "self", "href": self.base + API + "/account/" + uuid}],
                "permissions": [], "additionalObjects": {}, "uuid": uuid, "username": username, "active": True,
                "accountPermissions": []}

    def api_requests(self, method=None, path=None):
        """The requests of the run, without the test's own calls to the seed interface."""
        return [r for r in self.server.requests(path=path, method=method) if not r["path"].startswith("/_vault/")]
