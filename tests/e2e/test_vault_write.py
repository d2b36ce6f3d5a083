"""vault write: new records and changed ones, secrets given as values, read from standard input or from a file,
removed with an empty value; the options a new record needs."""
import base64
import json
import os
import unittest

from vault_support import GROUP, RECORD_1, VaultTestCase, record

TOKEN = "/login/oauth2/token"


class VaultWriteNewTest(VaultTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.server.clear_requests()

    def created(self):
        (post,) = self.server.requests(method="POST")
        self.assertEqual(post["path"], self.personal + "/vault/record")
        self.assertEqual(post["headers"]["content-type"], "application/vnd.calvost.orvane+json;version=v87")
        self.assertEqual(post["headers"]["calvost-vault-session"], self.vault_session)
        (item,) = json.loads(post["body"])["items"]
        return item

    def test_a_new_record_with_a_password_from_standard_input(self):
        result = self.orvane("vault", "write", "--personal", "--name", "Mail", "--url", "https://mail.example",
                             "--username", "jo", "--color", "green", "--password", "-", input="  s3cret pass\t\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        (stored,) = self.records_in(self.personal)
        self.assertEqual(result.stdout, stored["uuid"] + "\n")
        self.assertEqual(self.created(), {
            "$type": "vault.VaultRecord", "links": [], "permissions": [],
            "additionalObjects": {"secret": {"$type": "vault.VaultRecordSecrets", "password": "s3cret pass"}},
            "name": "Mail", "color": "GREEN", "url": "https://mail.example", "username": "jo", "derived": False})

    def test_secrets_from_standard_input_are_trimmed_but_a_file_is_kept_as_it_is(self):
        for option in ("--comment", "--totp"):
            self.server.clear_requests()
            result = self.orvane("vault", "write", "--personal", "--name", "n", option, "-", input="\n  line  \r\n")
            self.assertEqual(result.returncode, 0, result.stderr)
            secret = self.created()["additionalObjects"]["secret"]
            self.assertEqual(secret[{"--comment": "comment", "--totp": "totpKey"}[option]], "line")
        self.server.clear_requests()
        data = b"\n  \x00\xff bytes  \n"
        result = self.orvane_bytes("vault", "write", "--personal", "--name", "n", "--filename", "raw.bin",
                                   "--file", "-", input=data)
        self.assertEqual(result.returncode, 0, result.stderr)
        item = self.created()
        self.assertEqual(item["filename"], "raw.bin")
        self.assertEqual(item["additionalObjects"]["secret"]["file"], base64.b64encode(data).decode())

    def test_a_file_path_gives_the_file_name(self):
        path = os.path.join(self.home, "docs", "key.pem")
        os.makedirs(os.path.dirname(path))
        with open(path, "wb") as f:
            f.write(b"-----KEY-----\n")
        result = self.orvane("vault", "write", "--personal", "--name", "Key", "--file", path)
        self.assertEqual(result.returncode, 0, result.stderr)
        item = self.created()
        self.assertEqual(item["filename"], "key.pem")
        self.assertEqual(item["additionalObjects"]["secret"]["file"], base64.b64encode(b"-----KEY-----\n").decode())

    def test_an_end_date_alone_warns_at_expiration(self):
        result = self.orvane("vault", "write", "--personal", "--name", "n", "--comment", "c", "--enddate", "2030-01-31")
        self.assertEqual(result.returncode, 0, result.stderr)
        item = self.created()
        self.assertEqual((item["endDate"], item["warningPeriod"]), ("2030-01-31", "AT_EXPIRATION"))

    def test_missing_options_of_a_new_record(self):
        cases = [(["--warningperiod", "TWO_WEEKS", "--password", "p"], "--name,--enddate"),
                 (["--name", "n", "--file", "-"], "--filename"),
                 (["--name", "n"], "--password,--totp,--file,--comment")]
        for words, missing in cases:
            result = self.orvane("vault", "write", "--personal", *words, input="data")
            self.assertEqual((result.returncode, result.stdout, result.stderr),
                             (1, "", "ParseArgumentsMissingException:Required arguments are missing: '%s'\n" % missing))
        self.assertEqual(self.server.requests(method="POST"), [])

    def test_standard_input_is_read_for_one_option_only(self):
        self.route_groups(self.group_answer())
        result = self.orvane("vault", "write", "--group", GROUP, "--name", "n", "--password", "-", "--comment", "-",
                             input="secret\n")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, "IllegalArgumentException:Only one of --password, --totp, --file and --comment "
                                        "can be read from standard input ('-').\n")
        # Refused before anything was sent, the group look-up included.
        self.assertEqual(self.server.requests(), [])

    def test_an_unreadable_file(self):
        missing = os.path.join(self.home, "missing.bin")
        for path, reason in ((missing, "No such file or directory"), (self.home, "Is a directory")):
            result = self.orvane("vault", "write", "--personal", "--name", "n", "--file", path)
            self.assertEqual((result.returncode, result.stderr),
                             (1, "RuntimeException:%s: %s\nIOException:%s: %s\n" % (path, reason, path, reason)))
        self.assertEqual(self.server.requests(method="POST"), [])

    def test_an_endless_file_ends_at_the_limit_and_sends_nothing(self):
        # Reading a device is harmless; only the limit of a file secret ends it.
        result = self.orvane("vault", "write", "--personal", "--name", "n", "--file", "/dev/zero", timeout=120)
        message = "/dev/zero: larger than 192 MiB (201326592 bytes), the most that a secret may hold; nothing was sent."
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (1, "", "RuntimeException:%s\nIOException:%s\n" % (message, message)))
        self.assertEqual(self.server.requests(method="POST"), [])

    def test_the_json_form_prints_the_stored_record(self):
        result = self.orvane("vault", "write", "--personal", "--name", "n", "--password", "p", "--output", "json")
        self.assertEqual(result.returncode, 0, result.stderr)
        printed = json.loads(result.stdout)
        (stored,) = self.records_in(self.personal)
        self.assertEqual((printed["$type"], printed["uuid"], printed["types"]), ("vault.VaultRecord", stored["uuid"],
                                                                                 ["PASSWORD"]))

    def test_the_other_forms_print_the_stored_uuid(self):
        for form, pattern in (("plain", "%s\n"), ("csv", '"value"\n"%s"\n'), ("detail", "value   %s\n")):
            result = self.orvane("vault", "write", "--personal", "--name", form, "--password", "p", "--output", form)
            self.assertEqual(result.returncode, 0, result.stderr)
            (stored,) = [r for r in self.records_in(self.personal) if r["name"] == form]
            self.assertEqual((result.stdout, result.stderr), (pattern % stored["uuid"], ""), form)


class VaultWriteExistingTest(VaultTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.seed(self.personal, [record("Mail", RECORD_1, url="https://mail.example", username="jo",
                                         filename="old.txt")],
                  {RECORD_1: {"password": "pw", "totpKey": "JBSWY3DP", "comment": "c", "file": "b2xk"}})
        self.server.clear_requests()

    def replaced(self, uuid=RECORD_1):
        (put,) = self.server.requests(method="PUT")
        self.assertEqual(put["path"], self.personal + "/vault/record/" + uuid)
        self.assertEqual(put["headers"]["calvost-vault-session"], self.vault_session)
        return json.loads(put["body"])

    def test_a_new_name_keeps_everything_else_and_sends_the_secrets_back(self):
        result = self.orvane("vault", "write", "--personal", "--record", RECORD_1, "--name", "Webmail")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, RECORD_1 + "\n", ""))
        (read,) = self.server.requests(method="GET")
        self.assertEqual(read["query"]["q"], ["uuid='%s'" % RECORD_1])
        body = self.replaced()
        self.assertEqual((body["name"], body["url"], body["username"], body["filename"]),
                         ("Webmail", "https://mail.example", "jo", "old.txt"))
        self.assertEqual(body["additionalObjects"]["secret"],
                         {"$type": "vault.VaultRecordSecrets", "password": "pw", "totp": "123456", "file": "b2xk",
                          "comment": "c"})
        self.assertEqual(self.vault_state()["secrets"][RECORD_1]["password"], "pw")

    def test_empty_values_remove_secrets_but_an_empty_totp_is_sent(self):
        result = self.orvane("vault", "write", "--personal", "--record", RECORD_1, "--password", "", "--file", "",
                             "--totp", "")
        self.assertEqual(result.returncode, 0, result.stderr)
        body = self.replaced()
        self.assertEqual(body["additionalObjects"]["secret"],
                         {"$type": "vault.VaultRecordSecrets", "totp": "123456", "totpKey": "", "comment": "c"})
        # Without a file there is no file name either.
        self.assertNotIn("filename", body)

    def test_changed_fields(self):
        result = self.orvane("vault", "write", "--personal", "--record", RECORD_1, "--color", "RED", "--url", "u",
                             "--username", "u2", "--warningperiod", "NEVER", "--enddate", "2031-02-03", "--comment", "new")
        self.assertEqual(result.returncode, 0, result.stderr)
        body = self.replaced()
        self.assertEqual((body["color"], body["url"], body["username"], body["warningPeriod"], body["endDate"]),
                         ("RED", "u", "u2", "NEVER", "2031-02-03"))
        self.assertEqual(body["additionalObjects"]["secret"]["comment"], "new")
        self.assertEqual(body["additionalObjects"]["secret"]["password"], "pw")

    def test_a_file_name_without_a_file_is_not_stored(self):
        other = "44444444-4444-4444-8444-444444444444"
        self.seed(self.personal, [record("NoFile", other)], {other: {"password": "pw"}})
        self.server.clear_requests()
        result = self.orvane("vault", "write", "--personal", "--record", other, "--filename", "f.txt")
        self.assertEqual((result.returncode, result.stdout), (0, other + "\n"), result.stderr)
        body = self.replaced(other)
        self.assertNotIn("filename", body)
        self.assertEqual(body["additionalObjects"]["secret"]["password"], "pw")

    def test_a_refused_write_fails(self):
        self.server.script(self.personal + "/vault/record/" + RECORD_1,
                           {"status": 403, "json": {"exception": "E", "message": "read only"}}, method="PUT")
        result = self.orvane("vault", "write", "--personal", "--record", RECORD_1, "--name", "x")
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (1, "", "ProcessingException:Server reported 403 Forbidden: E: read only\n"))

    def test_a_record_delivered_without_its_secrets_is_not_written(self):
        item = dict(self.records_in(self.personal)[0])
        item["additionalObjects"] = {}
        self.server.script(self.personal + "/vault/record",
                           {"status": 206, "json": {"items": [item]}, "headers": {"Content-Range": "items 0-0/1"}})
        result = self.orvane("vault", "write", "--personal", "--record", RECORD_1, "--name", "x")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, "IllegalStateException:The server sent the record %s without its secrets; it is "
                                        "left unchanged.\n" % RECORD_1)
        self.assertEqual(self.server.requests(method="PUT"), [])


if __name__ == "__main__":
    unittest.main()
