"""Shared set-up of the query and provisioning end-to-end tests: a signed-in session (see `SignedInTestCase`), the
fake server's accounts, groups, vault records and provisioning status seeded through its control port, and record
builders.

    class MyTest(QueryTestCase):
        def test_accounts(self):
            self.sign_in()
            self.seed_query(accounts=[account(UUID_A, "alice")])
            result = self.orvane("query", "accounts")
"""
import datetime
import urllib.parse

from fake_server import API, BUILT_IN_CLIENT, MEDIA, SignedInTestCase, from_now, instant  # noqa: F401

ACCOUNT = "0a0b0c0d-0000-4000-8000-00000000aaaa"
CLIENT = "0c0c0c0c-0000-4000-8000-00000000cccc"
ACCOUNT_ID = 1001
CLIENT_ID = 42


def uuid_of(number):
    """A readable UUID for fixtures: 00000000-0000-4000-8000-<number in 12 digits>."""
    return "00000000-0000-4000-8000-%012d" % number


def account(number, username, display_name=None, **members):
    return {"uuid": uuid_of(number), "username": username, "displayName": display_name, **members}


def group(number, name, **members):
    return {"uuid": uuid_of(number), "name": name, **members}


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


class QueryTestCase(SignedInTestCase):
    account_uuid = ACCOUNT
    account_number = ACCOUNT_ID
    client_uuid = CLIENT
    client_number = CLIENT_ID

    def seed_query(self, **lists):
        return self.server.call("POST", "/_query/seed", lists)

    def generate_accounts(self, count):
        return self.server.call("POST", "/_query/generate", {"accounts": count})

    def seed_provisioning(self, **data):
        return self.server.call("POST", "/_provisioning/seed", data)

    def provisioning_state(self):
        return self.server.call("GET", "/_provisioning/state")

    def api_requests(self, path, method="GET"):
        """The logged requests of one REST path (under the API root), in order."""
        return self.server.requests(API + path, method)

    def run_ok(self, *args, **kwargs):
        result = self.orvane(*args, **kwargs)
        self.assertEqual(result.returncode, 0, result)
        return result

    def assertFails(self, result, stderr, stdout=""):
        self.assertEqual((result.returncode, result.stdout, result.stderr), (1, stdout, stderr))
