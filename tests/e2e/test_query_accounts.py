"""query accounts: the account query's requests, the four output forms, and the failures on the way."""
import json
import unittest

from query_support import API, QueryTestCase, account, query_of, uuid_of

SMILEYS = "\U0001F600" * 5  # five characters, ten UTF-16 units, twenty bytes

ACCOUNTS = [
    account(1, "alice", "Alice Example", email="alice@example.test", validity="VALID", directoryName="Internal",
            idInDirectory="a-1"),
    account(2, "bob", validity="DISABLED"),
    account(3, "jürgen", "Jürgen Größe", validity="VALID", directoryName="LDAP"),
    account(4, SMILEYS, "Smiley", validity="VALID"),
]


class QueryAccountsTest(QueryTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.seed_query(accounts=ACCOUNTS)

    def test_plain_columns_are_as_wide_as_their_longest_entry_in_utf16_units(self):
        result = self.run_ok("query", "accounts")
        u = [uuid_of(n) for n in (1, 2, 3, 4)]
        # The username column is ten units wide (the smileys) plus three; the last column is never padded.
        self.assertEqual(result.stdout,
                         "UUID" + " " * 35 + "USERNAME" + " " * 5 + "DISPLAY NAME\n"
                         + u[0] + "   alice" + " " * 8 + "Alice Example\n"
                         + u[1] + "   bob" + " " * 10 + "\n"
                         + u[2] + "   jürgen" + " " * 7 + "Jürgen Größe\n"
                         + u[3] + "   " + SMILEYS + "   Smiley\n")
        self.assertEqual(result.stderr, "")

    def test_detail_sections_share_the_first_sections_label_width(self):
        self.seed_query(accounts=ACCOUNTS[:3])
        result = self.run_ok("query", "accounts", "--output", "detail")
        self.assertEqual(result.stdout,
                         "ALICE EXAMPLE (ALICE)\n"
                         "UUID              " + uuid_of(1) + "\n"
                         "Username          alice\n"
                         "Display name      Alice Example\n"
                         "Email             alice@example.test\n"
                         "Validity          VALID\n"
                         "Directory name    Internal\n"
                         "ID in directory   a-1\n"
                         "\n"
                         "BOB\n"
                         "UUID              " + uuid_of(2) + "\n"
                         "Username          bob\n"
                         "Validity          DISABLED\n"
                         "\n"
                         "JÜRGEN GRÖSSE (JÜRGEN)\n"
                         "UUID              " + uuid_of(3) + "\n"
                         "Username          jürgen\n"
                         "Display name      Jürgen Größe\n"
                         "Validity          VALID\n"
                         "Directory name    LDAP\n")

    def test_csv_quotes_every_field_and_doubles_quotes(self):
        self.seed_query(accounts=[account(1, "alice", 'Alice "Al", Example\nsecond line'), account(2, "bob")])
        result = self.run_ok("query", "accounts", "--output", "csv")
        self.assertEqual(result.stdout,
                         '"uuid","username","display name"\n'
                         '"%s","alice","Alice ""Al"", Example\nsecond line"\n'
                         '"%s","bob",""\n' % (uuid_of(1), uuid_of(2)))

    def test_json_is_the_list_of_records_as_the_server_sent_them(self):
        self.seed_query(accounts=[account(2, "bob", validity="DISABLED", **{"$type": "auth.InternalAccount"})])
        result = self.run_ok("query", "accounts", "--output", "json")
        href = self.base + API + "/account/" + uuid_of(2)
        self.assertEqual(result.stdout,
                         '[ {\n'
                         '  "$type" : "auth.InternalAccount",\n'
                         '  "links" : [ {\n'
                         '    "id" : 1000,\n'
                         '    "rel" : "self",\n'
                         '    "href" : "%s"\n'
                         '  } ],\n'
                         '  "permissions" : [ ],\n'
                         '  "additionalObjects" : { },\n'
                         '  "validity" : "DISABLED",\n'
                         '  "uuid" : "%s",\n'
                         '  "username" : "bob",\n'
                         '  "active" : false,\n'
                         '  "reregistrationRequired" : false,\n'
                         '  "validInDirectory" : false,\n'
                         '  "canRequestGroups" : false,\n'
                         '  "tokenPasswordEnabled" : false,\n'
                         '  "orvanePasswordChangeRequired" : false,\n'
                         '  "directoryPasswordChangeRequired" : false,\n'
                         '  "accountPermissions" : [ ]\n'
                         '} ]\n' % (href, uuid_of(2)))

    def test_an_empty_answer_in_each_form(self):
        self.seed_query(accounts=[])
        for form, expected in (("plain", ""), ("detail", ""), ("json", "[ ]\n"),
                               ("csv", '"uuid","username","display name"\n')):
            result = self.run_ok("query", "accounts", "--output", form)
            self.assertEqual((result.stdout, result.stderr), (expected, ""), form)
        self.assertEqual(len(self.api_requests("/account")), 4)

    def test_members_the_server_leaves_out_give_empty_cells_and_no_lines(self):
        self.seed_query(accounts=[{"displayName": "Nobody"}, account(2, "bob")])
        plain = self.run_ok("query", "accounts")
        self.assertEqual(plain.stdout,
                         "UUID" + " " * 35 + "USERNAME   DISPLAY NAME\n"
                         + " " * 39 + " " * 11 + "Nobody\n"
                         + uuid_of(2) + "   bob" + " " * 8 + "\n")
        detail = self.run_ok("query", "accounts", "--output", "detail")
        self.assertEqual(detail.stdout.split("\n\n")[0], "NOBODY (NULL)\nDisplay name      Nobody")
        csv = self.run_ok("query", "accounts", "--output", "csv")
        self.assertEqual(csv.stdout.splitlines()[1], '"null","null","Nobody"')

    def test_search_options_become_query_parameters(self):
        cases = [
            ((), [("sort", "asc-username")]),
            (("--name", "bob"), [("username", "bob"), ("sort", "asc-username")]),
            (("--name", ""), [("username", ""), ("sort", "asc-username")]),
            (("--matches", ""), [("sort", "asc-username")]),
            (("--query", ""), [("q", ""), ("sort", "asc-username")]),
            (("--query", "a&b=c d", "--matches", "ü", "--uuid", uuid_of(3).upper(), "--name", "x"),
             [("username", "x"), ("uuid", uuid_of(3)), ("usernameContains", "ü"), ("q", "a&b=c d"),
              ("sort", "asc-username")]),
        ]
        for options, expected in cases:
            self.server.clear_requests()
            self.run_ok("query", "accounts", *options)
            (request,) = self.api_requests("/account")
            self.assertEqual(query_of(request), expected, options)
            self.assertEqual(request["headers"]["range"], "items=0-99")
            self.assertEqual(request["headers"]["authorization"], "Bearer " + self.token)
            self.assertEqual(request["headers"]["accept"], "application/vnd.calvost.orvane+json;version=v87")
            self.assertEqual(request["headers"]["calvost-vault-session"], self.vault_session)

    def test_the_server_narrows_the_list(self):
        result = self.run_ok("query", "accounts", "--matches", "B", "--output", "csv")
        self.assertEqual(result.stdout, '"uuid","username","display name"\n"%s","bob",""\n' % uuid_of(2))

    def test_a_uuid_that_is_no_uuid_is_a_usage_error(self):
        result = self.orvane("query", "accounts", "--uuid", "not-a-uuid")
        self.assertEqual(result.returncode, 2)
        self.assertEqual(self.api_requests("/account"), [])

    def test_server_errors_are_mapped_to_messages(self):
        report = {"code": 500, "exception": "E", "message": "M", "applicationError": "X", "applicationErrorParameters": {}}
        cases = [
            ({"status": 500, "body": "oops", "content_type": "text/plain"},
             "ProcessingException:Server reported 500 Internal Server Error. Full error is oops\n"),
            ({"status": 403, "json": report}, "ProcessingException:Server reported 403 (X) Forbidden: E: M\n"),
            # A list page is judged by its own rule: anything but 206 is the server's error.
            ({"status": 406, "body": ""}, "ProcessingException:Server reported 406 Not Acceptable. Full error is \n"),
            # A query is never empty on a 404: the resource the query names is missing.
            ({"status": 404, "json": {"exception": "NotFound", "message": "gone"}},
             "ProcessingException:Server reported 404 Not Found: NotFound: gone\n"),
            ({"status": 200, "json": {"items": []}, "headers": {"Content-Range": "items 0-0/0"}},
             'ProcessingException:Server reported 200 OK. Full error is {"items": []}\n'),
        ]
        for answer, stderr in cases:
            self.server.script(API + "/account", answer)
            self.assertFails(self.orvane("query", "accounts"), stderr)

    def test_an_answer_the_client_cannot_read_fails_with_the_mapping_failure(self):
        self.seed_query(accounts=[account(1, "alice", undeclared="x")])
        result = self.orvane("query", "accounts")
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        lines = result.stderr.splitlines()
        self.assertTrue(lines[0].startswith("ProcessingException:"), result.stderr)
        self.assertIn("undeclared", lines[0])
        self.assertNotIn('"x"', result.stderr)

    def test_without_a_session_nothing_is_sent(self):
        self.server.clear_requests()
        import os
        os.remove(self.home.credentials_path)
        self.assertFails(self.orvane("query", "accounts"), "IllegalStateException:Client is not connected, login first\n")
        self.assertEqual(self.server.requests(), [])

    def test_a_session_for_a_target_client_cannot_query(self):
        self.sign_in(targetClientId="other-app")
        self.assertFails(self.orvane("query", "accounts"),
                         "IllegalStateException:Credentials with a target client cannot be used to communicate with "
                         "Calvost Orvane itself.\n")
        self.assertEqual(self.api_requests("/account"), [])

    def test_a_client_session_queries_accounts_too(self):
        self.sign_in(kind="client")
        result = self.run_ok("query", "accounts", "--name", "bob", "--output", "csv")
        self.assertEqual(result.stdout.splitlines()[1], '"%s","bob",""' % uuid_of(2))

    def test_a_failed_write_to_standard_output_ends_with_status_1(self):
        import subprocess
        command, environment = self.command_line("query", "accounts", "--output")
        for form in ("plain", "detail", "json", "csv"):
            # A full disk.
            with open("/dev/full", "w") as full:
                done = subprocess.run(command + [form], stdout=full, stderr=subprocess.PIPE, text=True,
                                      env=environment, timeout=60)
            self.assertEqual(done.returncode, 1, form)
            self.assertIn("No space left on device", done.stderr, form)
            # A reader that went away before the list arrived.
            running = subprocess.Popen(command + [form], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                       env=environment)
            running.stdout.close()
            _, stderr = running.communicate(timeout=60)
            self.assertEqual(running.returncode, 1, form)
            self.assertIn("Broken pipe", stderr, form)

if __name__ == "__main__":
    unittest.main()
