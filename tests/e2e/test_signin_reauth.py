"""Signing in again when the server asks for it: a 401 naming one of the four sign-in errors makes the client
fetch a new token by the session's own grant, with the error and its parameters sent along with a device
sign-in, and the refused request is sent once more with the new token."""
import json
import unittest

from provisioning_support import API, ProvisioningTestCase

ROTATE = API + "/account/provisioning/rotatepwd"
TOKEN = "/login/oauth2/token"
DEVICE = "/login/oauth2/authorizedevice"
SIGN_IN_ERRORS = ("USERNAME_PASSWORD_TOKEN_LOGIN_REQUIRED", "USERNAME_PASSWORD_LOGIN_REQUIRED",
                  "FEDERATED_LOGIN_REQUIRED", "VAULT_NOT_UNLOCKED")


def refusal(application_error, parameters):
    return {"status": 401, "json": {"code": 401, "exception": "WebApplicationException", "message": "sign in",
                                    "applicationError": application_error,
                                    "applicationErrorParameters": parameters}}


class ReAuthenticationTest(ProvisioningTestCase):

    def posts(self):
        return self.server.requests(ROTATE, "POST")

    def test_each_sign_in_error_signs_the_user_in_again_with_the_error_and_repeats_once(self):
        for name in SIGN_IN_ERRORS:
            with self.subTest(error=name):
                self.sign_in()
                self.server.clear_requests()
                self.server.script(ROTATE, refusal(name, {"level": "high", "next": "/login/x"}), method="POST")
                result = self.orvane("provisioning", "rotatepassword")
                self.assertEqual((result.returncode, result.stdout), (0, ""), result.stderr)
                self.assertTrue(result.stderr.startswith("Authentication is required\n"), result.stderr)
                (device,) = self.server.requests(DEVICE)
                form = device["form"]
                self.assertEqual(form["authError"], [name])
                (info,) = form["authErrorInfo"]
                self.assertEqual(json.loads(info), {"level": "high", "next": "/login/x"})
                self.assertIn('"\\/login\\/x"', info)
                self.assertNotIn(" ", info)
                self.assertEqual((form["scope"], form["authRequiredLevel"], form["authVault"]),
                                 (["profile access_vault provisioning"], ["high"], ["access"]))
                first, second = self.posts()
                session = self.home.credentials_json()["credentials"]["1"]
                self.assertEqual(first["headers"]["authorization"], "Bearer " + self.token)
                self.assertEqual(second["headers"]["authorization"], "Bearer " + session["accessToken"])
                self.assertNotEqual(session["accessToken"], self.token)

    def test_a_session_with_a_secret_renews_by_its_refresh_token_without_the_attributes(self):
        self.server.add_client("app-1", secret="s3cret")
        result = self.orvane("login", "--uri", self.server.url, "--client-id", "app-1", "--client-secret", "s3cret",
                             "--store-secret")
        self.assertEqual(result.returncode, 0, result.stderr)
        before = self.home.credentials_json()["credentials"]["1"]
        self.server.clear_requests()
        self.server.script(ROTATE, refusal("VAULT_NOT_UNLOCKED", {}), method="POST")
        result = self.orvane("provisioning", "rotatepassword")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        self.assertEqual(self.server.requests(DEVICE), [])
        (refresh,) = self.server.requests(TOKEN)
        self.assertEqual(refresh["form"], {"grant_type": ["refresh_token"], "refresh_token": [before["refreshToken"]],
                                           "authVault": ["access"]})
        first, second = self.posts()
        after = self.home.credentials_json()["credentials"]["1"]
        self.assertEqual(first["headers"]["authorization"], "Bearer " + before["accessToken"])
        self.assertEqual(second["headers"]["authorization"], "Bearer " + after["accessToken"])

    def test_a_second_refusal_is_reported_without_another_sign_in(self):
        self.sign_in()
        self.server.clear_requests()
        self.server.script(ROTATE, refusal("FEDERATED_LOGIN_REQUIRED", {}), refusal("FEDERATED_LOGIN_REQUIRED", {}),
                           method="POST")
        result = self.orvane("provisioning", "rotatepassword")
        self.assertEqual(result.returncode, 1)
        self.assertTrue(result.stderr.endswith(
            "\n\nProcessingException:Server reported 401 (FEDERATED_LOGIN_REQUIRED) Unauthorized: "
            "WebApplicationException: sign in\n"), result.stderr)
        self.assertEqual(len(self.posts()), 2)
        self.assertEqual(len(self.server.requests(DEVICE)), 1)


if __name__ == "__main__":
    unittest.main()
