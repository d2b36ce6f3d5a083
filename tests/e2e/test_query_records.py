"""query records: the record query across vaults, with the vault each record lives in."""
import unittest

from query_support import ACCOUNT, ACCOUNT_ID, API, CLIENT, CLIENT_ID, QueryTestCase, query_of, uuid_of

GROUP = uuid_of(21)
OPS = {"$type": "group.GroupPrimer", "admin": False, "uuid": GROUP, "name": "Ops"}
ALICE = {"$type": "auth.AccountPrimer", "uuid": ACCOUNT, "username": "alice", "displayName": "Alice Example"}
ROBOT = {"$type": "client.OAuth2Client", "uuid": CLIENT, "name": "Robot"}
GONE = {"$type": "vault.DeletedVaultHolder", "name": "Gone"}
USER = {"account": [ACCOUNT_ID]}

MAIL = {"uuid": uuid_of(31), "name": "Mail", "url": "https://mail.example", "username": "alice",
        "types": ["PASSWORD", "COMMENT"], "shareEndTime": "2026-03-01T09:30:00Z", "_holder": OPS, "_reach": USER}
BANK = {"uuid": uuid_of(32), "name": "Bank", "types": ["FILE", "TOTP"], "color": "RED", "endDate": "2027-01-31",
        "warningPeriod": "TWO_WEEKS", "_holder": ALICE, "_reach": USER,
        "_passwordMetadata": {"$type": "vault.PasswordMetadata", "strength": 71, "duplicate": True},
        "_shareSummary": {"$type": "vault.VaultRecordShareSummary",
                          "parent": {"$type": "vault.VaultRecordShare", "name": "Origin"},
                          "children": [{"$type": "vault.VaultRecordShare", "name": "Bob"},
                                       {"$type": "vault.VaultRecordShare", "name": "Carol"}]}}
KEY = {"uuid": uuid_of(33), "name": "Robot key", "types": ["PASSWORD"], "_holder": ROBOT,
       "_reach": {"client": [CLIENT_ID]}}
ORPHAN = {"uuid": uuid_of(34), "name": "Orphan", "_holder": GONE, "_reach": USER}
LOOSE = {"uuid": uuid_of(35), "name": "Ünïcode", "types": [], "_reach": USER}


def row(*cells):
    widths = (39, 17, 39, 10, 23, 11)
    return "".join(cell.ljust(width) for cell, width in zip(cells, widths)) + cells[-1] + "\n"


class QueryRecordsTest(QueryTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.seed_query(records=[MAIL, BANK, KEY, ORPHAN, LOOSE])

    def test_plain_names_the_vault_of_every_record(self):
        result = self.run_ok("query", "records")
        # Sorted by the server by vault name, then record name: no holder, alice, Gone, Ops.
        self.assertEqual(result.stdout,
                         row("VAULT", "VAULT NAME", "RECORD", "NAME", "URL", "USERNAME", "SECRETS")
                         + row("-", "personal vault", uuid_of(35), "Ünïcode", "", "", "    ")
                         + row(ACCOUNT, "personal vault", uuid_of(32), "Bank", "", "", " FT ")
                         + row("-", "personal vault", uuid_of(34), "Orphan", "", "", "    ")
                         + row(GROUP, "Ops", uuid_of(31), "Mail", "https://mail.example", "alice", "P  C"))

    def test_a_client_sees_its_own_vault(self):
        self.sign_in(kind="client")
        result = self.run_ok("query", "records", "--output", "csv")
        self.assertEqual(result.stdout,
                         '"vault","vault name","record","name","url","username","secrets"\n'
                         '"%s","personal vault","%s","Robot key","null","null","P   "\n' % (CLIENT, uuid_of(33)))

    def test_detail_with_the_additional_objects_and_local_times(self):
        self.seed_query(records=[BANK, MAIL])
        result = self.run_ok("query", "records", "--output", "detail", env={"TZ": "Asia/Kolkata"})

        def line(label, value):
            return label.ljust(20) + value + "\n"
        self.assertEqual(result.stdout,
                         "BANK\n" + line("UUID", uuid_of(32)) + line("Name", "Bank")
                         + line("Vault", "Alice Example (alice)") + line("Color", "RED")
                         + line("End date", "2027-01-31") + line("Warning period", "TWO_WEEKS")
                         + line("Password strength", "71") + line("Password reused", "true")
                         + line("Shared from", "Origin") + line("Shared with", "Bob, Carol") + line("Derived", "false")
                         + "\n"
                         + "MAIL\n" + line("UUID", uuid_of(31)) + line("Name", "Mail") + line("Vault", "Ops")
                         + line("Color", "NONE") + line("url", "https://mail.example") + line("Username", "alice")
                         + line("Share end time", "2026-03-01 15:00") + line("Derived", "false"))

    def test_json_keeps_the_additional_objects(self):
        self.seed_query(records=[ORPHAN])
        result = self.run_ok("query", "records", "--output", "json")
        self.assertIn('  "additionalObjects" : {\n    "vaultholder" : {\n      "$type" : "vault.DeletedVaultHolder",',
                      result.stdout)
        self.assertTrue(result.stdout.startswith('[ {\n  "$type" : "vault.VaultRecord",\n'), result.stdout)

    def test_query_parameters_of_a_user_and_of_a_client_session(self):
        reach = {"user": ("accessibleByAccount", str(ACCOUNT_ID)), "client": ("accessibleByClient", str(CLIENT_ID))}
        for kind in ("user", "client"):
            self.sign_in(kind=kind)
            self.server.clear_requests()
            self.run_ok("query", "records")
            (request,) = self.api_requests("/vaultrecord")
            self.assertEqual(query_of(request),
                             [("additional", "vaultholder"), ("additional", "shareSummary"),
                              ("additional", "passwordMetadata"), reach[kind],
                              ("sort", "asc-vaultName"), ("sort", "asc-name")], kind)
            self.assertEqual(request["headers"]["range"], "items=0-99")
            self.assertEqual(request["headers"].get("calvost-vault-session"), self.vault_session)

    def test_every_filter_in_its_place(self):
        self.run_ok("query", "records", "--type", "totp", "--query", "", "--matches", "", "--uuid", uuid_of(32),
                    "--name", "")
        (request,) = self.api_requests("/vaultrecord")
        self.assertEqual(query_of(request)[4:],
                         [("name", ""), ("uuid", uuid_of(32)), ("q", ""), ("type", "TOTP"),
                          ("sort", "asc-vaultName"), ("sort", "asc-name")])

    def test_the_server_narrows_by_secret_type(self):
        result = self.run_ok("query", "records", "--type", "COMMENT", "--output", "csv")
        self.assertEqual(result.stdout.splitlines()[1:],
                         ['"%s","Ops","%s","Mail","https://mail.example","alice","P  C"' % (GROUP, uuid_of(31))])

    def test_an_unknown_secret_type_is_a_usage_error(self):
        result = self.orvane("query", "records", "--type", "otp")
        self.assertEqual(result.returncode, 2)
        self.assertEqual(self.api_requests("/vaultrecord"), [])

    def test_nothing_found_prints_only_what_each_form_prints_for_an_empty_list(self):
        for form, expected in (("plain", ""), ("detail", ""), ("json", "[ ]\n"),
                               ("csv", '"vault","vault name","record","name","url","username","secrets"\n')):
            self.assertEqual(self.run_ok("query", "records", "--name", "none", "--output", form).stdout, expected, form)

    def test_a_record_without_types_or_holder_prints_blank_secrets(self):
        self.seed_query(records=[{"uuid": uuid_of(36), "_reach": USER}])
        result = self.run_ok("query", "records", "--output", "csv")
        self.assertEqual(result.stdout.splitlines()[1], '"-","personal vault","%s","null","null","null","    "' % uuid_of(36))

    def test_a_session_without_the_signed_in_partys_id_sends_nothing(self):
        # Without its id the reach filter is missing, and the query would not be narrowed to the party's records.
        for kind in ("user", "client"):
            self.sign_in(kind=kind, authPartyId=None)
            self.server.clear_requests()
            self.assertFails(self.orvane("query", "records"),
                             "IllegalStateException:The signed-in account or client application of the active "
                             "session is not known, login first\n")
            self.assertEqual(self.server.requests(), [], kind)

    def test_server_errors_are_mapped_and_nothing_printed(self):
        cases = [
            # A query is never empty on a 404, unlike the listing of one vault.
            ({"status": 404, "json": {"exception": "NotFound", "message": "gone"}},
             "ProcessingException:Server reported 404 Not Found: NotFound: gone\n"),
            # A sign-in error on a list page is no reason to sign in again: only three requests are repeated.
            ({"status": 401, "json": {"applicationError": "VAULT_NOT_UNLOCKED", "exception": "E", "message": "M"}},
             "ProcessingException:Server reported 401 (VAULT_NOT_UNLOCKED) Unauthorized: E: M\n"),
            ({"status": 502, "body": "<html>bad gateway</html>", "content_type": "text/html"},
             "ProcessingException:Server reported 502 Bad Gateway. Full error is <html>bad gateway</html>\n"),
        ]
        for answer, stderr in cases:
            self.server.clear_requests()
            self.server.script(API + "/vaultrecord", answer)
            self.assertFails(self.orvane("query", "records", "--output", "csv"), stderr)
            self.assertEqual(len(self.api_requests("/vaultrecord")), 1)
            self.assertEqual(self.server.requests("/login/oauth2/token"), [])


if __name__ == "__main__":
    unittest.main()
