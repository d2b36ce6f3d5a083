"""provisioning password and rotatepassword: the account's rotating password, read and rotated."""
import unittest

from provisioning_support import API, ProvisioningTestCase

TOKEN_PASSWORD = API + "/account/provisioning/tokenpwd"
ROTATE = API + "/account/provisioning/rotatepwd"
NOT_ENABLED = "IllegalStateException:Rotating password is not enabled.\n"


def report(status, application_error=None):
    body = {"code": status, "exception": "WebApplicationException", "message": "M", "applicationErrorParameters": {}}
    if application_error:
        body["applicationError"] = application_error
    return {"status": status, "json": body}


class ReadPasswordTest(ProvisioningTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.seed_provisioning(tokenpwd={"enabled": True, "password": "s3cr\"t, ünï"})

    def test_each_form(self):
        cases = [("plain", 's3cr"t, ünï\n'), ("detail", 'value   s3cr"t, ünï\n'),
                 ("csv", '"value"\n"s3cr""t, ünï"\n'),
                 ("json", '{\n  "$type" : "provisioning.TokenPassword",\n  "password" : "s3cr\\"t, ünï"\n}\n')]
        for form, expected in cases:
            result = self.run_ok("provisioning", "password", "--output", form)
            self.assertEqual((result.stdout, result.stderr), (expected, ""), form)
        (first, *_) = self.server.requests(TOKEN_PASSWORD)
        self.assertEqual((first["method"], first["raw_query"]), ("GET", ""))

    def test_not_enabled(self):
        self.seed_provisioning(tokenpwd={"enabled": False})
        self.assertFails(self.orvane("provisioning", "password"), NOT_ENABLED)
        # Also when the 409 carries no error report at all.
        self.server.script(TOKEN_PASSWORD, {"status": 409, "body": "no", "content_type": "text/plain"})
        self.assertFails(self.orvane("provisioning", "password"), NOT_ENABLED)

    def test_an_answer_without_a_password_fails_instead_of_printing_nothing(self):
        self.server.script(TOKEN_PASSWORD, {"json": {"$type": "provisioning.TokenPassword"}})
        self.assertFails(self.orvane("provisioning", "password"),
                         "IllegalStateException:The server sent no rotating password.\n")

    def test_other_errors_are_mapped(self):
        cases = [
            (report(403, "X"), "ProcessingException:Server reported 403 (X) Forbidden: WebApplicationException: M\n"),
            (report(406), "IllegalArgumentException:Version mismatch, check if your CLI version matches that of "
                          "Calvost Orvane.\n"),
            # Only the rotation signs in again; a read refused for a sign-in is the server's error.
            (report(401, "USERNAME_PASSWORD_LOGIN_REQUIRED"),
             "ProcessingException:Server reported 401 (USERNAME_PASSWORD_LOGIN_REQUIRED) Unauthorized: "
             "WebApplicationException: M\n"),
        ]
        for answer, stderr in cases:
            self.server.script(TOKEN_PASSWORD, answer)
            self.assertFails(self.orvane("provisioning", "password", "--output", "csv"), stderr)
        self.assertEqual(self.server.requests("/login/oauth2/authorizedevice"), [])

    def test_needs_a_user_session(self):
        self.sign_in(kind="client")
        self.server.clear_requests()
        for command in ("password", "rotatepassword"):
            self.assertFails(self.orvane("provisioning", command),
                             "IllegalStateException:The active session is not authenticated as a user.\n")
        self.assertEqual(self.server.requests(), [])


class RotatePasswordTest(ProvisioningTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()

    def posts(self):
        return self.server.requests(ROTATE, "POST")

    def test_rotation_prints_nothing(self):
        for form in ("plain", "detail", "json", "csv"):
            self.server.clear_requests()
            before = self.provisioning_state()["tokenpwd"]["password"]
            result = self.orvane("provisioning", "rotatepassword", "--output", form)
            self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""), form)
            (post,) = self.posts()
            self.assertEqual((post["body"], post["raw_query"]), ("", ""))
            self.assertNotEqual(self.provisioning_state()["tokenpwd"]["password"], before)

    def test_not_enabled(self):
        self.seed_provisioning(tokenpwd={"enabled": False})
        self.assertFails(self.orvane("provisioning", "rotatepassword"), NOT_ENABLED)

    def test_a_success_other_than_200_is_no_success(self):
        self.server.script(ROTATE, {"status": 204}, method="POST")
        self.assertFails(self.orvane("provisioning", "rotatepassword"),
                         "ProcessingException:Server reported 204 No Content. Full error is \n")

    def test_a_sign_in_error_signs_in_again_and_repeats_once(self):
        self.server.script(ROTATE, report(401, "USERNAME_PASSWORD_LOGIN_REQUIRED"), method="POST")
        result = self.orvane("provisioning", "rotatepassword")
        self.assertEqual((result.returncode, result.stdout), (0, ""), result.stderr)
        first, second = self.posts()
        # The sign-in carries the server's reason, so the server can ask for the right kind of sign-in.
        (device,) = self.server.requests("/login/oauth2/authorizedevice")
        self.assertEqual((device["form"]["authError"], device["form"]["authErrorInfo"]),
                         (["USERNAME_PASSWORD_LOGIN_REQUIRED"], ["{}"]))
        self.assertEqual(first["headers"]["authorization"], "Bearer " + self.token)
        self.assertNotEqual(second["headers"]["authorization"], first["headers"]["authorization"])

    def test_the_repeat_is_judged_without_a_further_sign_in(self):
        cases = [
            (report(401, "VAULT_NOT_UNLOCKED"),
             "ProcessingException:Server reported 401 (VAULT_NOT_UNLOCKED) Unauthorized: WebApplicationException: M\n"),
            (report(409), NOT_ENABLED),
            ({"status": 202}, "ProcessingException:Server reported 202 Accepted. Full error is \n"),
        ]
        for repeat, stderr in cases:
            self.server.clear_requests()
            self.server.script(ROTATE, report(401, "VAULT_NOT_UNLOCKED"), repeat, method="POST")
            result = self.orvane("provisioning", "rotatepassword")
            # Before the failure stand the sign-in instructions of the one sign-in.
            self.assertEqual((result.returncode, result.stdout), (1, ""))
            self.assertTrue(result.stderr.startswith("Authentication is required\n"), result.stderr)
            self.assertTrue(result.stderr.endswith("\n\n" + stderr), result.stderr)
            self.assertEqual(len(self.posts()), 2)
            self.assertEqual(len(self.server.requests("/login/oauth2/authorizedevice")), 1)

    def test_another_401_is_not_repeated(self):
        self.server.script(ROTATE, report(401, "SOMETHING_ELSE"), method="POST")
        self.assertFails(self.orvane("provisioning", "rotatepassword"),
                         "ProcessingException:Server reported 401 (SOMETHING_ELSE) Unauthorized: WebApplicationException: M\n")
        self.assertEqual(len(self.posts()), 1)
        self.assertEqual(self.server.requests("/login/oauth2/authorizedevice"), [])


if __name__ == "__main__":
    unittest.main()
