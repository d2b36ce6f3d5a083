"""vault list and vault read: the vault choice, the exact requests, and what each output form prints."""
import base64
import json
import unittest

from vault_support import (ACCOUNT, API, GROUP, RECORD_1, RECORD_2, RECORD_3, VaultTestCase, record)

LIST_QUERY = {"additional": ["audit", "vaultholder", "shareSummary", "passwordMetadata"]}
READ_ADDITIONAL = ["audit", "vaultholder", "shareSummary", "passwordMetadata", "secret"]


class VaultChoiceTest(VaultTestCase):

    def test_personal_needs_a_user_and_client_needs_a_client(self):
        self.sign_in(kind="client")
        result = self.orvane("vault", "list", "--personal")
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (1, "", "IllegalStateException:--personal can only be used when logged in with a user account\n"))
        self.sign_in()
        result = self.orvane("vault", "list", "--client")
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (1, "", "IllegalStateException:--client can only be used when logged in with client credentials\n"))

    def test_a_session_without_its_party_fails_before_any_request(self):
        self.sign_in(authPartyUri=None)
        self.server.clear_requests()
        for choice in (["--personal"], ["--group", GROUP]):
            result = self.orvane("vault", "list", *choice)
            self.assertEqual((result.returncode, result.stderr), (1, "IllegalStateException:CLI not logged in\n"))
        self.assertEqual(self.server.requests(), [])

    def test_a_group_without_its_address_has_no_vault(self):
        self.sign_in()
        group = self.group_answer()
        group["links"] = []
        self.route_groups(group)
        self.server.clear_requests()
        result = self.orvane("vault", "list", "--group", GROUP)
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (1, "", "IllegalStateException:The server sent the group %s without its address.\n" % GROUP))
        self.assertEqual([r["path"] for r in self.server.requests()], [API + "/group"])

    def test_without_a_session(self):
        result = self.orvane("vault", "read", "--personal", "--record", RECORD_1)
        self.assertEqual((result.returncode, result.stderr), (1, "IllegalStateException:Client is not connected, login first\n"))


class VaultListTest(VaultTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()

    def test_plain_list_of_the_personal_vault(self):
        self.seed(self.personal, [record("Mail", RECORD_1, url="https://mail.example", username="jo"),
                                  record("Bank", RECORD_2)],
                  {RECORD_1: {"password": "pw"}, RECORD_2: {"totpKey": "JBSWY3DP", "comment": "c"}})
        self.server.clear_requests()
        result = self.orvane("vault", "list", "--personal")
        self.assertEqual(result.returncode, 0, result.stderr)
        row = "%-39s%-7s%-23s%-11s%s\n"
        self.assertEqual(result.stdout,
                         "Vault for %s%s\n" % (self.base, self.personal)
                         + row % ("RECORD", "NAME", "URL", "USERNAME", "SECRETS")
                         + row % (RECORD_1, "Mail", "https://mail.example", "jo", "P   ")
                         + row % (RECORD_2, "Bank", "", "", "  TC"))
        (listing,) = self.server.requests()
        self.assertEqual((listing["method"], listing["path"], listing["query"]),
                         ("GET", self.personal + "/vault/record", LIST_QUERY))
        self.assertEqual(listing["headers"]["range"], "items=0-99")
        self.assertEqual(listing["headers"]["authorization"], "Bearer " + self.token)
        self.assertEqual(listing["headers"]["calvost-vault-session"], self.vault_session)

    def test_the_detail_form_starts_with_the_vault_too(self):
        self.seed(self.personal, [record("Mail", RECORD_1)], {RECORD_1: {"password": "pw"}})
        result = self.orvane("vault", "list", "--personal", "--output", "detail")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.splitlines()[:3],
                         ["Vault for %s%s" % (self.base, self.personal), "MAIL", "UUID                " + RECORD_1])

    def test_group_vault_is_the_groups_self_address(self):
        self.route_groups(self.group_answer())
        self.seed(self.group_vault, [record("Shared", RECORD_3)], {RECORD_3: {"password": "x"}})
        self.server.clear_requests()
        result = self.orvane("vault", "list", "--group", GROUP, "--output", "csv")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, '"record","name","url","username","secrets"\n'
                                        '"%s","Shared","null","null","P   "\n' % RECORD_3)
        lookup, listing = self.server.requests()
        self.assertEqual((lookup["path"], lookup["query"]), (API + "/group", {"uuid": [GROUP]}))
        self.assertEqual(listing["path"], self.group_vault + "/vault/record")

    def test_many_records_come_in_pages(self):
        self.seed(self.personal, [record("r%03d" % i, "00000000-0000-4000-8000-%012d" % i) for i in range(150)],
                  {"00000000-0000-4000-8000-%012d" % i: {"password": "p"} for i in range(150)})
        self.server.clear_requests()
        result = self.orvane("vault", "list", "--personal", "--output", "json")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual([r["name"] for r in json.loads(result.stdout)], ["r%03d" % i for i in range(150)])
        self.assertEqual([r["headers"]["range"] for r in self.server.requests()], ["items=0-99", "items=100-199"])

    def test_an_existing_empty_vault(self):
        self.seed(self.personal, [])
        self.server.clear_requests()
        vault_line = "Vault for %s%s\n" % (self.base, self.personal)
        for form, expected in (("plain", vault_line), ("detail", vault_line),
                               ("json", "[ ]\n"), ("csv", '"record","name","url","username","secrets"\n')):
            result = self.orvane("vault", "list", "--personal", "--output", form)
            self.assertEqual((result.returncode, result.stdout, result.stderr), (0, expected, ""), form)
        # One request each: the empty page ends the listing.
        self.assertEqual([r["headers"]["range"] for r in self.server.requests()], ["items=0-99"] * 4)

    def test_a_vault_the_server_does_not_know_is_empty(self):
        self.server.script(self.personal + "/vault/record",
                           {"status": 404, "json": {"code": 404, "exception": "E", "message": "no vault"}})
        result = self.orvane("vault", "list", "--personal")
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (0, "Vault for %s%s\n" % (self.base, self.personal), ""))

    def test_a_self_address_on_another_server_gets_no_token(self):
        group = self.group_answer()
        group["links"][0]["href"] = "https://elsewhere.example" + self.group_vault
        self.route_groups(group)
        self.server.clear_requests()
        result = self.orvane("vault", "list", "--group", GROUP)
        self.assertEqual(result.returncode, 1)
        self.assertIn("is not on the server of the active session", result.stderr)
        self.assertEqual([r["path"] for r in self.server.requests()], [API + "/group"])


class VaultReadTest(VaultTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.file_bytes = b"\x00binary\xffbytes\n"
        self.seed(self.personal,
                  [record("Mail", RECORD_1, url="https://mail.example", username="jo"),
                   record("Doc", RECORD_2, filename="doc.bin"),
                   record("Mixed", RECORD_3, filename="f.bin")],
                  {RECORD_1: {"password": "pw"},
                   RECORD_2: {"file": base64.b64encode(self.file_bytes).decode()},
                   RECORD_3: {"password": "pw3", "file": base64.b64encode(self.file_bytes).decode(), "comment": "note"}})
        self.server.clear_requests()

    def read(self, *words, record_uuid=RECORD_1):
        return self.orvane("vault", "read", "--personal", "--record", record_uuid, *words)

    def test_the_request_asks_for_one_record_with_its_secrets(self):
        result = self.read(record_uuid=RECORD_1.upper())
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "pw\n", ""))
        (request,) = self.server.requests()
        self.assertEqual(request["query"], {"q": ["uuid='%s'" % RECORD_1], "additional": READ_ADDITIONAL})
        self.assertEqual(request["raw_query"].split("&")[0], "q=uuid%3D'" + RECORD_1 + "'")
        self.assertEqual(request["headers"]["range"], "items=0-0")
        self.assertEqual(request["headers"]["calvost-vault-session"], self.vault_session)

    def test_every_secret_of_a_record_in_the_plain_and_csv_forms(self):
        result = self.read(record_uuid=RECORD_3)
        self.assertEqual(result.stdout, "TYPE       VALUE\n"
                                        "Password   pw3\n"
                                        "File       " + base64.b64encode(self.file_bytes).decode() + "\n"
                                        "Comment    note\n")
        result = self.read("--output", "csv", record_uuid=RECORD_3)
        self.assertEqual(result.stdout, '"type","value"\n"Password","pw3"\n"File","%s"\n"Comment","note"\n'
                         % base64.b64encode(self.file_bytes).decode())

    def test_one_type_of_several(self):
        # In the plain form a file is written as its bytes, nothing added.
        raw = self.orvane_bytes("vault", "read", "--personal", "--record", RECORD_3, "--type", "FILE")
        self.assertEqual((raw.returncode, raw.stdout), (0, self.file_bytes))
        self.assertEqual(self.read("--type", "COMMENT", record_uuid=RECORD_3).stdout, "note\n")
        self.assertEqual(self.read("--type", "FILE", "--output", "csv", record_uuid=RECORD_3).stdout,
                         '"value"\n"%s"\n' % base64.b64encode(self.file_bytes).decode())

    def test_a_type_the_record_does_not_hold_fails(self):
        # An empty answer would pass for the secret: the plain form (FILE included) and the csv form fail.
        other = "44444444-4444-4444-8444-444444444444"
        self.seed(self.personal, [record("Two", other)], {other: {"password": "pw", "comment": "c"}})
        for form in ("plain", "csv"):
            for kind in ("FILE", "TOTP"):
                raw = self.orvane_bytes("vault", "read", "--personal", "--record", other, "--type", kind,
                                        "--output", form)
                self.assertEqual((raw.returncode, raw.stdout, raw.stderr),
                                 (1, b"", b"IllegalArgumentException:The record holds no secret of type %s.\n"
                                  % kind.encode()), (form, kind))
        # The json form writes the whole record and the detail form ignores the type, as before.
        result = self.read("--type", "FILE", "--output", "json", record_uuid=other)
        self.assertEqual((result.returncode, json.loads(result.stdout)["uuid"]), (0, other), result.stderr)
        result = self.read("--type", "FILE", "--output", "detail", record_uuid=other)
        self.assertEqual((result.returncode, result.stdout.splitlines()[0]), (0, "TWO"), result.stderr)

    def test_a_totp_shows_the_current_code_not_the_key(self):
        other = "44444444-4444-4444-8444-444444444444"
        self.seed(self.personal, [record("Otp", other)], {other: {"password": "pw", "totpKey": "JBSWY3DP"}})
        for form, expected in (("plain", "123456\n"), ("csv", '"value"\n"123456"\n')):
            result = self.read("--type", "TOTP", "--output", form, record_uuid=other)
            self.assertEqual((result.returncode, result.stdout, result.stderr), (0, expected, ""), form)

    def test_a_file_that_is_not_base64_fails(self):
        other = "44444444-4444-4444-8444-444444444444"
        self.seed(self.personal, [record("Bad", other)], {other: {"file": "not base64!"}})
        result = self.read(record_uuid=other)
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (1, "", "IllegalArgumentException:Input is not valid Base64\n"))

    def test_a_single_secret_type_wins_over_the_type_asked_for(self):
        raw = self.orvane_bytes("vault", "read", "--personal", "--record", RECORD_2, "--type", "PASSWORD")
        self.assertEqual((raw.returncode, raw.stdout), (0, self.file_bytes))

    def test_json_form_prints_the_whole_record(self):
        result = self.read("--output", "json", "--type", "PASSWORD", record_uuid=RECORD_3)
        self.assertEqual(result.returncode, 0, result.stderr)
        printed = json.loads(result.stdout)
        self.assertEqual((printed["$type"], printed["uuid"], printed["name"]), ("vault.VaultRecord", RECORD_3, "Mixed"))
        self.assertEqual(printed["additionalObjects"]["secret"]["comment"], "note")

    def test_detail_form_prints_the_record(self):
        result = self.read("--output", "detail", "--type", "PASSWORD")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, "MAIL\n"
                                        "UUID                " + RECORD_1 + "\n"
                                        "Name                Mail\n"
                                        "Vault               alice\n"
                                        "Password            pw\n"
                                        "Color               NONE\n"
                                        "url                 https://mail.example\n"
                                        "Username            jo\n"
                                        "Password strength   20\n"
                                        "Password reused     false\n"
                                        "Derived             false\n")

    def test_a_query_text_is_sent_as_it_is(self):
        result = self.orvane("vault", "read", "--personal", "--query", "name='Mail' & x")
        self.assertEqual(result.returncode, 1)
        (request,) = self.server.requests()
        self.assertEqual(request["query"]["q"], ["name='Mail' & x"])
        self.assertEqual(result.stderr, "IllegalStateException:No record with name='Mail' & x exists.\n"
                                        "NoSuchElementException:null\n")

    def test_no_such_record(self):
        missing = "99999999-9999-4999-8999-999999999999"
        result = self.read(record_uuid=missing)
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (1, "", "IllegalStateException:No record with uuid='%s' exists.\n"
                                 "NoSuchElementException:null\n" % missing))

    def test_refusals_of_the_server(self):
        path = self.personal + "/vault/record"
        cases = [
            ({"status": 401, "json": {"code": 401, "exception": "E", "message": "M", "applicationErrorParameters": {}}},
             "IllegalStateException:Unexpected error: null\n"),
            ({"status": 401, "json": {"exception": "E", "message": "M", "applicationError": "VAULT_NOT_UNLOCKED"}},
             "IllegalStateException:Vault not unlocked.\n"),
            ({"status": 409, "json": {"exception": "E", "message": "M", "applicationError": "VAULT_ACTIVATION_REQUIRED"}},
             "IllegalStateException:To read vault records for this group, the group must first be activated.\n"),
            ({"status": 409, "json": {"exception": "E", "message": "M", "applicationError": "OTHER"}},
             "ProcessingException:Server reported 409 (OTHER) Conflict: E: M\n"),
            ({"status": 500, "body": "oops", "content_type": "text/plain"},
             "ProcessingException:Server reported 500 Internal Server Error. Full error is oops\n"),
        ]
        for answer, stderr in cases:
            self.server.script(path, answer)
            self.server.clear_requests()
            result = self.read()
            self.assertEqual((result.returncode, result.stdout, result.stderr), (1, "", stderr))
            # A locked vault is reported, never answered with a sign-in.
            self.assertEqual(self.server.requests(path="/login/oauth2/token"), [])


if __name__ == "__main__":
    unittest.main()
