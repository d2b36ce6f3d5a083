"""vault mv, cp, share and rm: the look-ups before anything changes, the move request, the one retry after a
new sign-in, and removals the server refuses."""
import json
import unittest

from vault_support import (API, OTHER_ACCOUNT, OTHER_GROUP, RECORD_1, VaultTestCase, record)

TOKEN = "/login/oauth2/token"
MISSING = "99999999-9999-4999-8999-999999999999"


class TransferTest(VaultTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.seed(self.personal, [record("Mail", RECORD_1)], {RECORD_1: {"password": "pw"}})
        self.other_group_vault = API + "/group/" + OTHER_GROUP
        self.route_groups(self.group_answer(OTHER_GROUP, "Team"))
        self.route_accounts(self.account_answer())
        self.server.clear_requests()

    def transfer(self, command, *target):
        return self.orvane("vault", command, "--personal", "--record", RECORD_1, *target)

    def test_move_to_a_group_sends_the_whole_group(self):
        result = self.transfer("mv", "--target-group", OTHER_GROUP)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        fetch, lookup, move = self.server.requests()
        # The record is found first, without secrets and without the vault session.
        self.assertEqual((fetch["method"], fetch["path"], fetch["query"]),
                         ("GET", self.personal + "/vault/record", {"q": ["uuid='%s'" % RECORD_1]}))
        self.assertEqual(fetch["headers"]["range"], "items=0-0")
        self.assertNotIn("calvost-vault-session", fetch["headers"])
        self.assertEqual((lookup["path"], lookup["query"]), (API + "/group", {"uuid": [OTHER_GROUP]}))
        self.assertNotIn("calvost-vault-session", lookup["headers"])
        self.assertEqual((move["method"], move["path"]), ("POST", self.personal + "/vault/record/%s/move" % RECORD_1))
        self.assertEqual(move["headers"]["calvost-vault-session"], self.vault_session)
        body = json.loads(move["body"])
        self.assertEqual((body["$type"], sorted(body), body["action"]), ("vault.MoveVaultRecord", ["$type", "action", "group"],
                                                                         "MOVE"))
        sent = self.group_answer(OTHER_GROUP, "Team")
        self.assertEqual({k: body["group"][k] for k in sent}, sent)
        self.assertEqual(self.records_in(self.personal), [])
        self.assertEqual([r["name"] for r in self.records_in(self.other_group_vault)], ["Mail"])

    def test_copy_and_share_to_an_account(self):
        for command, action in (("cp", "COPY"), ("share", "SHARE")):
            self.server.clear_requests()
            result = self.transfer(command, "--target-account", OTHER_ACCOUNT)
            self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""), command)
            fetch, lookup, move = self.server.requests()
            self.assertEqual((lookup["path"], lookup["query"]), (API + "/account", {"uuid": [OTHER_ACCOUNT]}))
            self.assertNotIn("calvost-vault-session", lookup["headers"])
            body = json.loads(move["body"])
            self.assertEqual((sorted(body), body["action"]), (["$type", "account", "action"], action))
            sent = self.account_answer()
            self.assertEqual({k: body["account"][k] for k in sent}, sent)
        self.assertEqual(len(self.records_in(API + "/account/" + OTHER_ACCOUNT)), 2)
        self.assertEqual(len(self.records_in(self.personal)), 1)

    def test_a_record_that_does_not_exist_stops_before_the_look_up(self):
        result = self.orvane("vault", "mv", "--personal", "--record", MISSING, "--target-group", OTHER_GROUP)
        self.assertEqual((result.returncode, result.stderr),
                         (1, "IllegalStateException:No record with uuid='%s' exists.\nNoSuchElementException:null\n"
                          % MISSING))
        self.assertEqual([r["path"] for r in self.server.requests()], [self.personal + "/vault/record"])

    def test_a_target_that_does_not_exist_stops_before_the_move(self):
        self.route_groups()
        result = self.transfer("cp", "--target-group", OTHER_GROUP)
        self.assertEqual((result.returncode, result.stderr),
                         (1, "NoSuchElementException:No group with UUID '%s' exists or permission denied.\n" % OTHER_GROUP))
        self.assertEqual(self.server.requests(method="POST"), [])

    def test_answers_other_than_no_content_fail(self):
        move_path = self.personal + "/vault/record/%s/move" % RECORD_1
        cases = [({"status": 200, "body": ""}, "ProcessingException:Server reported 200 OK. Full error is \n"),
                 ({"status": 409, "json": {"exception": "E", "message": "M", "applicationError": "VAULT_ACTIVATION_REQUIRED"}},
                  "IllegalStateException:To read vault records for this group, the group must first be activated.\n"),
                 ({"status": 409, "json": {"exception": "E", "message": "M", "applicationError": "OTHER"}},
                  "ProcessingException:Server reported 409 (OTHER) Conflict: E: M\n"),
                 ({"status": 403, "json": {"exception": "E", "message": "M"}},
                  "ProcessingException:Server reported 403 Forbidden: E: M\n"),
                 ({"status": 406, "body": ""},
                  "IllegalArgumentException:Version mismatch, check if your CLI version matches that of Calvost Orvane.\n")]
        for answer, stderr in cases:
            self.server.script(move_path, answer, method="POST")
            result = self.transfer("share", "--target-group", OTHER_GROUP)
            self.assertEqual((result.returncode, result.stdout, result.stderr), (1, "", stderr))
        self.assertEqual(len(self.records_in(self.personal)), 1)


class TransferAfterSignInTest(VaultTestCase):
    """A client session signs in again by itself, so the retry can be watched without a browser."""

    def setUp(self):
        super().setUp()
        self.sign_in(kind="client")
        self.seed(self.client_vault, [record("Key", RECORD_1)], {RECORD_1: {"password": "pw"}})
        self.route_groups(self.group_answer(OTHER_GROUP, "Team"))
        self.move_path = self.client_vault + "/vault/record/%s/move" % RECORD_1
        self.locked = {"status": 401, "json": {"exception": "E", "message": "locked", "applicationError": "VAULT_NOT_UNLOCKED",
                                               "applicationErrorParameters": {}}}
        self.server.clear_requests()

    def test_one_new_token_and_one_repeat(self):
        self.server.script(self.move_path, self.locked, method="POST")
        result = self.orvane("vault", "cp", "--client", "--record", RECORD_1, "--target-group", OTHER_GROUP)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        (token,) = self.server.requests(path=TOKEN)
        self.assertEqual(token["form"]["grant_type"], ["client_credentials"])
        first, repeat = self.server.requests(method="POST", path=self.move_path)
        self.assertEqual(first["body"], repeat["body"])
        session = self.home.credentials_json()["credentials"]["1"]
        self.assertNotEqual(repeat["headers"]["authorization"], first["headers"]["authorization"])
        self.assertEqual(repeat["headers"]["authorization"], "Bearer " + session["accessToken"])
        self.assertEqual(repeat["headers"]["calvost-vault-session"], session["vaultSession"])

    def test_a_second_refusal_is_reported_without_another_sign_in(self):
        self.server.script(self.move_path, self.locked, self.locked, method="POST")
        result = self.orvane("vault", "mv", "--client", "--record", RECORD_1, "--target-group", OTHER_GROUP)
        self.assertEqual((result.returncode, result.stderr),
                         (1, "ProcessingException:Server reported 401 (VAULT_NOT_UNLOCKED) Unauthorized: E: locked\n"))
        self.assertEqual(len(self.server.requests(path=TOKEN)), 1)
        self.assertEqual(len(self.server.requests(method="POST", path=self.move_path)), 2)


class SignInAgainTest(VaultTestCase):
    """A user session without a refresh token signs in again through the device flow, which carries the server's
    reason; the refused request is then sent once more, and its answer is judged without a further sign-in."""

    DEVICE = "/login/oauth2/authorizedevice"

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.route_groups(self.group_answer(OTHER_GROUP, "Team"))
        self.move_path = self.personal + "/vault/record/%s/move" % RECORD_1
        self.export_path = self.personal + "/vault/record/export"

    def refusal(self, name, parameters=None):
        return {"status": 401, "json": {"exception": "E", "message": "M", "applicationError": name,
                                        "applicationErrorParameters": parameters or {}}}

    def run_command(self, command):
        self.seed(self.personal, [record("Mail", RECORD_1)], {RECORD_1: {"password": "pw"}})
        self.server.clear_requests()
        if command == "export":
            return self.orvane("vault", "export", "--personal")
        return self.orvane("vault", command, "--personal", "--record", RECORD_1, "--target-group", OTHER_GROUP)

    def test_each_sign_in_error_signs_in_once_and_repeats_the_request(self):
        cases = [("cp", "USERNAME_PASSWORD_LOGIN_REQUIRED", {"realm": "a/b"}, '{"realm":"a\\/b"}'),
                 ("share", "FEDERATED_LOGIN_REQUIRED", {}, "{}"),
                 ("export", "VAULT_NOT_UNLOCKED", {}, "{}"),
                 ("mv", "USERNAME_PASSWORD_TOKEN_LOGIN_REQUIRED", {}, "{}")]
        for command, name, parameters, info in cases:
            with self.subTest(command=command, name=name):
                self.sign_in()
                path = self.export_path if command == "export" else self.move_path
                self.server.script(path, self.refusal(name, parameters), method="POST")
                result = self.run_command(command)
                self.assertEqual(result.returncode, 0, result.stderr)
                if command == "export":
                    self.assertTrue(result.stdout.endswith("Mail,NONE,,,pw,,,,\n"), result.stdout)
                else:
                    self.assertEqual(result.stdout, "")
                (device,) = self.server.requests(path=self.DEVICE)
                self.assertEqual((device["form"]["authError"], device["form"]["authErrorInfo"]), ([name], [info]))
                first, repeat = self.server.requests(method="POST", path=path)
                self.assertEqual(first["body"], repeat["body"])
                self.assertEqual(first["headers"]["authorization"], "Bearer " + self.token)
                session = self.home.credentials_json()["credentials"]["1"]
                self.assertEqual(repeat["headers"]["authorization"], "Bearer " + session["accessToken"])
                self.assertNotEqual(session["accessToken"], self.token)
                self.assertEqual(repeat["headers"]["calvost-vault-session"], session["vaultSession"])

    def test_the_repeat_is_judged_on_its_own(self):
        activation = {"status": 409, "json": {"exception": "E", "message": "M",
                                              "applicationError": "VAULT_ACTIVATION_REQUIRED"}}
        cases = [("mv", activation,
                  "IllegalStateException:To read vault records for this group, the group must first be activated.\n"),
                 ("share", {"status": 200, "body": ""}, "ProcessingException:Server reported 200 OK. Full error is \n"),
                 ("export", {"status": 204}, "ProcessingException:Server reported 204 No Content. Full error is \n"),
                 ("cp", self.refusal("VAULT_NOT_UNLOCKED"),
                  "ProcessingException:Server reported 401 (VAULT_NOT_UNLOCKED) Unauthorized: E: M\n")]
        for command, repeat, stderr in cases:
            with self.subTest(command=command):
                self.sign_in()
                path = self.export_path if command == "export" else self.move_path
                self.server.script(path, self.refusal("FEDERATED_LOGIN_REQUIRED"), repeat, method="POST")
                result = self.run_command(command)
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertTrue(result.stderr.endswith("\n\n" + stderr), result.stderr)
                self.assertEqual(len(self.server.requests(path=self.DEVICE)), 1)
                self.assertEqual(len(self.server.requests(method="POST", path=path)), 2)
                self.assertEqual([r["name"] for r in self.records_in(self.personal)], ["Mail"])

    def test_another_refusal_is_not_repeated(self):
        for command in ("mv", "export"):
            with self.subTest(command=command):
                path = self.export_path if command == "export" else self.move_path
                self.server.script(path, self.refusal("SOMETHING_ELSE"), method="POST")
                result = self.run_command(command)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (1, "", "ProcessingException:Server reported 401 (SOMETHING_ELSE) Unauthorized: E: M\n"))
                self.assertEqual(self.server.requests(path=self.DEVICE), [])
                self.assertEqual(self.server.requests(path=TOKEN), [])
                self.assertEqual(len(self.server.requests(method="POST", path=path)), 1)


class RemoveTest(VaultTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.seed(self.personal, [record("Mail", RECORD_1)], {RECORD_1: {"password": "pw"}})
        self.server.clear_requests()

    def test_remove(self):
        result = self.orvane("vault", "rm", "--personal", "--record", RECORD_1)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        fetch, delete = self.server.requests()
        self.assertEqual((delete["method"], delete["path"]), ("DELETE", self.personal + "/vault/record/" + RECORD_1))
        for request in (fetch, delete):
            self.assertNotIn("calvost-vault-session", request["headers"])
        self.assertEqual(self.records_in(self.personal), [])

    def test_a_record_that_does_not_exist_sends_no_delete(self):
        result = self.orvane("vault", "rm", "--personal", "--record", MISSING)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(self.server.requests(method="DELETE"), [])

    def test_a_refused_removal_is_reported(self):
        path = self.personal + "/vault/record/" + RECORD_1
        for answer, stderr in (({"status": 403, "json": {"exception": "E", "message": "not yours"}},
                                "ProcessingException:Server reported 403 Forbidden: E: not yours\n"),
                               ({"status": 302, "body": "", "headers": {"Location": "/elsewhere"}},
                                "ProcessingException:Server reported 302 Found. Full error is \n")):
            self.server.script(path, answer, method="DELETE")
            result = self.orvane("vault", "rm", "--personal", "--record", RECORD_1)
            self.assertEqual((result.returncode, result.stdout, result.stderr), (1, "", stderr))
        self.assertEqual(len(self.records_in(self.personal)), 1)


if __name__ == "__main__":
    unittest.main()
