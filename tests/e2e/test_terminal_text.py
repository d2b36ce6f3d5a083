"""Text from the server never drives the terminal: a name that would set the window title and clear the screen
is shown escaped in the plain and detail forms and in every message on standard error, while the csv and json
forms and the secrets a command prints as its result stay exact."""
import json
import os
import unittest

from fake_server_case import FakeServerTestCase
from provisioning_support import ProvisioningTestCase
from query_support import ACCOUNT, ACCOUNT_ID, API, QueryTestCase, account, group, uuid_of
from vault_support import RECORD_1, VaultTestCase, record

# ESC ] 0 ; ... BEL sets the window title, ESC [ 2 J clears the screen, CSI (U+009B) is the one-character form of
# ESC [; a carriage return and a line feed would forge a line of their own; DEL and a tab for good measure. The
# right-to-left override (U+202E) shows "invoice", U+202E, "fdp.exe" as "invoiceexe.pdf", and the line separator
# (U+2028) splits a line without being seen.
HOSTILE = "Evil\x1b]0;pwned\x07\x1b[2J\u009b31m\r\nforged\t\x7fend invoice\u202efdp.exe\u2028x"
SHOWN = "Evil\\x1B]0;pwned\\x07\\x1B[2J\\u009B31m\\x0D\\x0Aforged\\x09\\x7Fend invoice\\u202Efdp.exe\\u2028x"
SHOWN_UPPER = "EVIL\\x1B]0;PWNED\\x07\\x1B[2J\\u009B31M\\x0D\\x0AFORGED\\x09\\x7FEND INVOICE\\u202EFDP.EXE\\u2028X"
CONTROLS = [chr(c) for c in list(range(0x00, 0x0A)) + list(range(0x0B, 0x20)) + list(range(0x7F, 0xA0))
            + [0x061C, 0x200E, 0x200F] + list(range(0x202A, 0x202F)) + list(range(0x2066, 0x206A))
            + [0x2028, 0x2029]]


def as_read(text):
    """What the tests' text-mode read of a stream makes of exact output: line ends become line feeds."""
    return text.replace("\r\n", "\n").replace("\r", "\n")


class TerminalSafety:
    """Checks shared by both test cases."""

    def assertNoControls(self, text, allow_line_feeds=True):
        for c in CONTROLS + ([] if allow_line_feeds else ["\n"]):
            self.assertNotIn(c, text, "raw U+%04X in %r" % (ord(c), text))

    def assertShownSafely(self, result, *expected_lines):
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertNoControls(result.stdout)
        lines = result.stdout.splitlines()
        for expected in expected_lines:
            self.assertIn(expected, lines)


class VaultPrintersTest(TerminalSafety, VaultTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.seed(self.personal, [record(HOSTILE, RECORD_1, username="jo")], {RECORD_1: {"password": HOSTILE}})

    def test_list_in_the_plain_form_counts_the_widths_on_what_it_shows(self):
        result = self.orvane("vault", "list", "--personal")
        width = len(SHOWN) + 3
        self.assertShownSafely(result, "RECORD".ljust(39) + "NAME".ljust(width) + "URL   USERNAME   SECRETS",
                               RECORD_1.ljust(39) + SHOWN.ljust(width) + "      jo         P   ")

    def test_list_in_the_detail_form(self):
        result = self.orvane("vault", "list", "--personal", "--output", "detail")
        self.assertShownSafely(result, SHOWN_UPPER, "Name".ljust(20) + SHOWN)

    def test_csv_and_json_stay_exact(self):
        result = self.orvane("vault", "list", "--personal", "--output", "csv")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn('"%s","%s","null","jo","P   "' % (RECORD_1, as_read(HOSTILE)), result.stdout)
        result = self.orvane("vault", "list", "--personal", "--output", "json")
        self.assertEqual(json.loads(result.stdout)[0]["name"], HOSTILE)

    def test_the_secret_read_is_the_commands_result_and_stays_exact(self):
        raw = self.orvane_bytes("vault", "read", "--personal", "--record", RECORD_1)
        self.assertEqual((raw.returncode, raw.stdout), (0, HOSTILE.encode() + b"\n"))
        result = self.orvane("vault", "read", "--personal", "--record", RECORD_1, "--type", "PASSWORD",
                             "--output", "detail")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Name".ljust(20) + SHOWN + "\n", result.stdout)
        self.assertIn("Password".ljust(20) + as_read(HOSTILE) + "\n", result.stdout)
        self.assertTrue(result.stdout.startswith(SHOWN_UPPER + "\n"), result.stdout)


    def test_the_stored_records_uuid_is_the_servers_text_and_shown_escaped(self):
        stored = {"status": 201, "json": {"items": [{"$type": "vault.VaultRecord", "uuid": HOSTILE, "name": "n",
                                                     "links": [], "permissions": []}]}}
        import_file = os.path.join(self.home, "import.csv")
        with open(import_file, "w") as f:
            f.write("n,,,,p,,,,\n")
        write = ["vault", "write", "--personal", "--name", "n", "--password", "p"]
        cases = [(write, SHOWN + "\n"),
                 (write + ["--output", "detail"], "value   " + SHOWN + "\n"),
                 (write + ["--output", "csv"], '"value"\n"%s"\n' % as_read(HOSTILE)),
                 (["vault", "import", "--personal", "--file", import_file, "--verbose"],
                  "Line 1/1 (n) -> " + SHOWN + "\n")]
        for words, stdout in cases:
            with self.subTest(words=words[1:]):
                self.server.script(self.personal + "/vault/record", stored, method="POST")
                result = self.orvane(*words)
                self.assertEqual((result.returncode, result.stdout), (0, stdout), result.stderr)
                self.assertNoControls(result.stderr)  # the traces of --verbose
        self.server.script(self.personal + "/vault/record", stored, method="POST")
        result = self.orvane(*write, "--output", "json")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(json.loads(result.stdout)["uuid"], HOSTILE)

class QueryPrintersTest(TerminalSafety, QueryTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()

    def test_accounts(self):
        self.seed_query(accounts=[account(1, "mallory", HOSTILE, validity="VALID")])
        self.assertShownSafely(self.run_ok("query", "accounts"),
                               uuid_of(1).ljust(39) + "mallory    " + SHOWN)
        self.assertShownSafely(self.run_ok("query", "accounts", "--output", "detail"),
                               SHOWN_UPPER + " (MALLORY)", "Display name".ljust(18) + SHOWN)
        self.assertIn(as_read(HOSTILE), self.run_ok("query", "accounts", "--output", "csv").stdout)

    def test_groups(self):
        self.seed_query(groups=[group(11, HOSTILE)])
        self.assertShownSafely(self.run_ok("query", "groups"), uuid_of(11).ljust(39) + SHOWN)
        self.assertShownSafely(self.run_ok("query", "groups", "--output", "detail"),
                               SHOWN_UPPER, "Name".ljust(37) + SHOWN)
        self.assertEqual(json.loads(self.run_ok("query", "groups", "--output", "json").stdout)[0]["name"], HOSTILE)

    def test_records_and_their_vault(self):
        holder = {"$type": "group.GroupPrimer", "admin": False, "uuid": uuid_of(21), "name": HOSTILE}
        self.seed_query(records=[{"uuid": uuid_of(31), "name": HOSTILE, "types": [], "_holder": holder,
                                  "_reach": {"account": [ACCOUNT_ID]}}])
        result = self.run_ok("query", "records")
        width = len(SHOWN) + 3
        self.assertShownSafely(result, uuid_of(21).ljust(39) + SHOWN.ljust(width) + uuid_of(31).ljust(39)
                               + SHOWN.ljust(width) + "      " + "           " + "    ")
        self.assertShownSafely(self.run_ok("query", "records", "--output", "detail"),
                               "Vault".ljust(20) + SHOWN)


class ProvisioningPrintersTest(TerminalSafety, ProvisioningTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()

    def test_provisioning_status(self):
        self.seed_provisioning(groups=[{"group": {"uuid": uuid_of(41), "name": HOSTILE, "authorizingGroupTypes": []},
                                        "provisioningEndTime": "2020-01-01T00:00:00Z", "folder": {"name": HOSTILE}}])
        result = self.run_ok("provisioning", "status")
        width = len(SHOWN) + 3
        self.assertShownSafely(result, uuid_of(41).ljust(39) + SHOWN.ljust(width) + "inactive   not required   "
                               + "not required    " + SHOWN)
        self.assertShownSafely(self.run_ok("provisioning", "status", "--output", "detail"),
                               SHOWN_UPPER, "Name".ljust(25) + SHOWN, "Folder".ljust(25) + SHOWN)

    def test_the_rotating_password_is_the_commands_result_and_stays_exact(self):
        self.seed_provisioning(tokenpwd={"enabled": True, "password": HOSTILE})
        self.assertEqual(self.run_ok("provisioning", "password").stdout, as_read(HOSTILE) + "\n")


class StatusTest(TerminalSafety, QueryTestCase):
    """The session's names come from the server (the user name) or from a file the user may have edited."""

    def test_names_of_a_session_are_shown_escaped(self):
        cases = [({"username": HOSTILE}, "  User logged in: " + SHOWN),
                 ({"clientId": HOSTILE}, "  Client ID: " + SHOWN),
                 ({"targetClientId": HOSTILE}, "  Authenticated for: " + SHOWN)]
        for members, line in cases:
            with self.subTest(member=next(iter(members))):
                self.sign_in(**members)
                self.assertShownSafely(self.orvane("status"), line)


class VersionTest(TerminalSafety, FakeServerTestCase):
    """version lists the server address of every session, which comes from a file the user may have edited."""

    def test_the_server_address_of_a_session_is_shown_escaped(self):
        self.home.write_credentials({"credentials": {"1": {"index": 1, "uri": self.server.url + HOSTILE,
                                                           "clientCredentialsGrant": False, "storeSecret": False}}})
        result = self.orvane("version")
        self.assertEqual(result.returncode, 1, result)  # no server answers at such an address
        self.assertNoControls(result.stdout)
        self.assertIn("Server URI: " + self.server.url + SHOWN, result.stdout.splitlines())


class HostileErrorTextTest(TerminalSafety, QueryTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()

    def test_error_report_body_and_reason_phrase_are_shown_escaped(self):
        groups = API + "/group"
        cases = [
            ({"status": 500, "json": {"code": 500, "exception": "E" + HOSTILE, "message": HOSTILE}},
             "ProcessingException:Server reported 500 Internal Server Error: E%s: %s\n" % (SHOWN, SHOWN)),
            ({"status": 502, "body": "<html>\n" + HOSTILE + "\n</html>", "content_type": "text/html"},
             "ProcessingException:Server reported 502 Bad Gateway. Full error is <html>\\x0A%s\\x0A</html>\n" % SHOWN),
            ({"status": 599, "reason": "Odd\x1b[2J\x7f", "body": "x", "content_type": "text/plain"},
             "ProcessingException:Server reported 599 Odd\\x1B[2J\\x7F. Full error is x\n"),
        ]
        for answer, stderr in cases:
            with self.subTest(status=answer["status"]):
                self.server.script(groups, answer)
                result = self.orvane("query", "groups", "--verbose")
                self.assertEqual(result.returncode, 1)
                self.assertNoControls(result.stderr)
                self.assertTrue(result.stderr.endswith(stderr), result.stderr)

    def test_server_texts_inside_the_clients_own_messages_are_shown_escaped(self):
        records = API + "/account/" + ACCOUNT + "/vault/record"
        wanted = "00000000-0000-4000-8000-000000000031"
        cases = [
            (["vault", "read", "--personal", "--record", wanted],
             {"status": 401, "json": {"exception": "E", "message": "M", "applicationError": HOSTILE}},
             "IllegalStateException:Unexpected error: %s\n" % SHOWN),
            (["vault", "rm", "--personal", "--record", wanted],
             {"status": 206, "headers": {"Content-Range": "items 0-0/1"},
              "json": {"items": [{"$type": "vault.VaultRecord", "uuid": HOSTILE, "name": "n", "links": []}]}},
             "IllegalStateException:The server sent the record %s without its address, so it cannot be removed.\n"
             % SHOWN),
        ]
        for words, answer, stderr in cases:
            with self.subTest(command=words[1]):
                self.server.script(records, answer)
                result = self.orvane(*words)
                self.assertEqual((result.returncode, result.stdout), (1, ""), result.stderr)
                self.assertNoControls(result.stderr)
                self.assertEqual(result.stderr, stderr)


class HostileProvisioningErrorTextTest(TerminalSafety, ProvisioningTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()

    def test_the_lines_of_a_failure_stay_the_programs_own(self):
        end = "2099-01-01T00:00:00Z"
        self.seed_provisioning(groups=[{"group": {"uuid": uuid_of(41), "name": HOSTILE}, "provisioningEndTime": end}],
                               errors={uuid_of(41): [{"system": "AD\nforged", "displayName": HOSTILE}]})
        result = self.orvane("provisioning", "deactivate", "--all")
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertNoControls(result.stderr)
        self.assertEqual(result.stderr, "IllegalStateException:Could not deactivate all groups.\n"
                                        "The group %s (%s) on AD\\x0Aforged could not be deactivated.\n"
                                        % (SHOWN, SHOWN))


class HostileDeviceInstructionsTest(TerminalSafety, FakeServerTestCase):

    def test_device_instructions_are_shown_escaped(self):
        token = self.server.issue_token()
        self.server.script("/login/oauth2/authorizedevice",
                           {"json": {"device_code": "dc-x", "user_code": "WX\x1b[2JYZ",
                                     "verification_uri": self.server.url + "device\x07",
                                     "verification_uri_complete": self.server.url + "device?c=\x1b]0;t\x07",
                                     "expires_in": 600, "interval": 0}}, method="POST")
        self.server.script("/login/oauth2/token", {"json": token}, method="POST",
                           match={"form": {"grant_type": "urn:ietf:params:oauth:grant-type:device_code"}})
        self.browser(approve=False)
        result = self.orvane("login", "--uri", self.server.url)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertNoControls(result.stderr)
        self.assertEqual(result.stderr, "Authentication is required\n\n"
                         + "Using a browser visit".ljust(60) + " And enter the code\n"
                         + (self.server.url + "device\\x07").ljust(60) + " WX\\x1B[2JYZ\n\n"
                         + "Or directly visit\n" + self.server.url + "device?c=\\x1B]0;t\\x07\n\n")
        self.assertEqual(self.browser_calls(wait=0.5), [])  # no web address: nothing is handed to the browser

    def test_a_refused_sign_in_shows_the_servers_answer_escaped(self):
        self.server.script("/login/oauth2/authorizedevice",
                           {"status": 400, "json": {"error": "invalid_request", "error_description": HOSTILE}},
                           method="POST")
        result = self.orvane("login", "--uri", self.server.url)
        self.assertEqual((result.returncode, result.stdout), (1, ""), result.stderr)
        self.assertNoControls(result.stderr)
        self.assertEqual(result.stderr, "IllegalStateException:Authentication failed: {error=invalid_request, "
                                        "error_description=%s}\n" % SHOWN)

    def test_a_refused_token_exchange_shows_the_servers_texts_escaped(self):
        refusal = {"status": 400, "json": {"error": "invalid_target", "error_description": HOSTILE}}
        self.server.script("/login/oauth2/token", refusal, refusal, method="POST",
                           match={"form": {"grant_type": "urn:ietf:params:oauth:grant-type:token-exchange"}})
        result = self.orvane("login", "--uri", self.server.url, "--target-client-id", "portal")
        self.assertEqual((result.returncode, result.stdout), (1, ""), result.stderr)
        self.assertNoControls(result.stderr)
        self.assertTrue(result.stderr.endswith(
            "IllegalStateException:Authentication failed: invalid_target: %s\n" % SHOWN), result.stderr)

if __name__ == "__main__":
    unittest.main()
