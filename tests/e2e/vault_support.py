"""Shared set-up of the vault end-to-end tests: a signed-in session (see `SignedInTestCase`), the fake server's
vaults seeded and inspected through its control port, and a few record builders.

    class MyTest(VaultTestCase):
        def test_list(self):
            self.sign_in()
            self.seed(self.personal, [record("Mail", RECORD_1)], {RECORD_1: {"password": "pw"}})
            result = self.orvane("vault", "list", "--personal")
"""
from fake_server_case import API, BUILT_IN_CLIENT, MEDIA, SignedInTestCase  # noqa: F401

ACCOUNT = "0a0b0c0d-0000-4000-8000-000000000001"
CLIENT = "0c0c0c0c-0000-4000-8000-000000000002"
GROUP = "06060606-0000-4000-8000-000000000003"
OTHER_GROUP = "06060606-0000-4000-8000-000000000004"
OTHER_ACCOUNT = "0a0b0c0d-0000-4000-8000-000000000005"
RECORD_1 = "11111111-1111-4111-8111-111111111111"
RECORD_2 = "22222222-2222-4222-8222-222222222222"
RECORD_3 = "33333333-3333-4333-8333-333333333333"


def record(name, uuid, **members):
    """A vault record as a test seeds it; the server adds links, types and the defaults."""
    return {"uuid": uuid, "name": name, **members}


def traces(stderr):
    return [line.split(" TRACE ", 1)[1] for line in stderr.splitlines() if " TRACE " in line]


class VaultTestCase(SignedInTestCase):
    account_uuid = ACCOUNT
    account_number = 1001
    client_uuid = CLIENT
    client_number = 42

    def setUp(self):
        super().setUp()
        self.personal = API + "/account/" + ACCOUNT
        self.client_vault = API + "/client/" + CLIENT
        self.group_vault = API + "/group/" + GROUP

    # --- the fake server's vaults ---------------------------------------------------------------------

    def seed(self, holder, records, secrets=None, holder_record=None):
        data = {"holder": holder, "records": records, "secrets": secrets or {}, "holder_record": holder_record}
        return self.server.call("POST", "/_vault/seed", data)["records"]

    def export_settings(self, **settings):
        return self.server.call("POST", "/_vault/export", settings)

    def vault_state(self):
        return self.server.call("GET", "/_vault/state")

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
