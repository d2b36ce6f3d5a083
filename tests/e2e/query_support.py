"""Shared set-up of the query end-to-end tests: a signed-in session (see `SignedInTestCase`), the fake server's
accounts, groups and vault records seeded through its control port, and record builders.

    class MyTest(QueryTestCase):
        def test_accounts(self):
            self.sign_in()
            self.seed_query(accounts=[account(UUID_A, "alice")])
            result = self.orvane("query", "accounts")
"""
from fake_server_case import API, BUILT_IN_CLIENT, MEDIA, SignedInTestCase, query_of, uuid_of  # noqa: F401

ACCOUNT = "0a0b0c0d-0000-4000-8000-00000000aaaa"
CLIENT = "0c0c0c0c-0000-4000-8000-00000000cccc"
ACCOUNT_ID = 1001
CLIENT_ID = 42


def account(number, username, display_name=None, **members):
    return {"uuid": uuid_of(number), "username": username, "displayName": display_name, **members}


def group(number, name, **members):
    return {"uuid": uuid_of(number), "name": name, **members}


class QueryTestCase(SignedInTestCase):
    account_uuid = ACCOUNT
    account_number = ACCOUNT_ID
    client_uuid = CLIENT
    client_number = CLIENT_ID

    def seed_query(self, **lists):
        return self.server.call("POST", "/_query/seed", lists)

    def generate_accounts(self, count):
        return self.server.call("POST", "/_query/generate", {"accounts": count})
