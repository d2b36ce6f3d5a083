"""Token renewal: expired tokens, the refresh grant, a refused refresh falling back to the device sign-in, and
token answers with unusual members."""
import base64
import os
import time
import unittest

from fake_server_case import FakeServerTestCase

TOKEN = "/login/oauth2/token"
DEVICE = "/login/oauth2/authorizedevice"
ACCOUNT_ME = "/orvane/rest/v1/account/me"


def traces(stderr):
    return [line.split(" TRACE ", 1)[1] for line in stderr.splitlines() if " TRACE " in line]


class RenewalTest(FakeServerTestCase):

    def setUp(self):
        super().setUp()
        self.server.add_client("app-1", secret="s3cret", name="Custom CLI")

    def login_custom_user(self):
        result = self.orvane("login", "--uri", self.server.url, "--client-id", "app-1", "--client-secret", "s3cret",
                             "--store-secret")
        self.assertEqual(result.returncode, 0, result.stderr)
        return self.home.credentials_json()["credentials"]["1"]

    def test_expired_token_is_renewed_with_the_refresh_grant(self):
        self.server.config(token_lifetime=1)
        first = self.login_custom_user()
        time.sleep(1.2)
        self.server.clear_requests()
        result = self.orvane("login", "--verbose")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(traces(result.stderr)[:2], ["Need to fetch new access token",
                                                     "Fetching access token using refresh token"])
        (refresh,) = self.server.requests(TOKEN)
        self.assertEqual(refresh["form"], {"grant_type": ["refresh_token"], "refresh_token": [first["refreshToken"]],
                                           "authVault": ["access"]})
        self.assertEqual(refresh["headers"]["authorization"], "Basic YXBwLTE6czNjcmV0")
        self.assertEqual(self.server.requests(DEVICE), [])
        # The signed-in party is looked up after every new token.
        self.assertEqual(len(self.server.requests(ACCOUNT_ME)), 1)
        renewed = self.home.credentials_json()["credentials"]["1"]
        self.assertNotEqual(renewed["accessToken"], first["accessToken"])
        self.assertNotEqual(renewed["refreshToken"], first["refreshToken"])

    def test_refresh_answer_without_a_refresh_token_keeps_the_stored_one(self):
        self.server.config(token_lifetime=1, rotate_refresh_token=False)
        first = self.login_custom_user()
        time.sleep(1.2)
        self.assertEqual(self.orvane("login").returncode, 0)
        renewed = self.home.credentials_json()["credentials"]["1"]
        self.assertNotEqual(renewed["accessToken"], first["accessToken"])
        self.assertEqual(renewed["refreshToken"], first["refreshToken"])

    def test_refused_refresh_falls_back_to_the_device_sign_in(self):
        self.login_custom_user()
        self.server.script(TOKEN, {"status": 400, "json": {"error": "invalid_grant"}}, method="POST",
                           match={"form": {"grant_type": "refresh_token"}})
        self.server.clear_requests()
        result = self.orvane("vault", "unlock", "--verbose")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Token refresh failed: {error=invalid_grant}", traces(result.stderr))
        self.assertIn("Fetching access token using device authorization grant", traces(result.stderr))
        self.assertEqual(len(self.server.requests(DEVICE)), 1)
        self.assertIn("Authentication is required\n", result.stderr)

    def test_built_in_client_without_secret_signs_in_again_instead_of_refreshing(self):
        self.server.config(token_lifetime=1)
        self.assertEqual(self.orvane("login", "--uri", self.server.url).returncode, 0)
        self.assertIn("refreshToken", self.home.credentials_json()["credentials"]["1"])
        time.sleep(1.2)
        self.server.clear_requests()
        result = self.orvane("login", "--verbose")
        self.assertEqual(result.returncode, 0, result.stderr)
        grants = [r["form"]["grant_type"][0] for r in self.server.requests(TOKEN)]
        self.assertNotIn("refresh_token", grants)
        self.assertEqual(len(self.server.requests(DEVICE)), 1)

    def test_token_answer_without_a_lifetime_asks_for_no_further_token(self):
        self.server.config(expires_in="omit")
        result = self.orvane("login", "--uri", self.server.url)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(len(self.server.requests(DEVICE)), 1)
        self.assertEqual(len(self.server.requests(ACCOUNT_ME)), 1)
        self.server.config(expires_in=0)
        result = self.orvane("login", "--uri", self.server.url, "--client-id", "app-1", "--client-secret", "s3cret")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(len(self.server.requests(DEVICE)), 2)
        self.assertEqual(len(self.server.requests(ACCOUNT_ME)), 2)

    def test_token_answer_without_an_access_token_fails(self):
        self.server.script(TOKEN, {"status": 200, "json": {"token_type": "Bearer", "refresh_token": "rt-x"}},
                           method="POST")
        self.server.config(device_auto_approve_after=0)
        self.browser(approve=False)
        result = self.orvane("login", "--uri", self.server.url)
        self.assertEqual(result.returncode, 1)
        self.assertTrue(result.stderr.endswith(
            "IllegalStateException:Authentication failed: {token_type=Bearer, refresh_token=***}\n"), result.stderr)
        self.assertNotIn("rt-x", result.stderr)

    def test_vault_session_stays_when_a_new_token_brings_none(self):
        first = self.login_custom_user()
        self.server.config(issue_vault_session=False)
        result = self.orvane("vault", "unlock")
        self.assertEqual(result.returncode, 0, result.stderr)
        renewed = self.home.credentials_json()["credentials"]["1"]
        self.assertNotEqual(renewed["accessToken"], first["accessToken"])
        self.assertEqual(renewed["vaultSession"], first["vaultSession"])


class NoCredentialInTracesTest(FakeServerTestCase):

    def test_no_token_secret_vault_session_or_authorization_header_is_ever_written(self):
        secret = "Sec-r3t-Value"
        self.server.add_client("app-1", secret=secret, name="Custom CLI")
        stderr, vault_sessions = [], set()

        def run(*words, stdin=None):
            result = self.orvane(*words, "--verbose", input=stdin)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn(" TRACE Start of client request: POST on " + self.server.url + "login/oauth2/", result.stderr)
            stderr.append(result.stderr)
            if os.path.exists(self.home.credentials_path):
                for session in self.home.credentials_json()["credentials"].values():
                    if "vaultSession" in session:
                        vault_sessions.add(session["vaultSession"])
            return result

        self.server.config(token_lifetime=1)
        run("login", "--uri", self.server.url, "--client-id", "app-1", "--client-secret", "-", "--store-secret",
            stdin=secret + "\n")
        time.sleep(1.2)
        self.server.config(token_lifetime=3600)
        run("login")                                   # expired: the refresh grant
        run("vault", "unlock")                         # a new token and vault session
        exchanged = run("login", "--target-client-id", "portal").stdout.strip()  # device sign-in, exchange
        run("logout", "--all")                         # revocation of both sessions

        tokens = self.server.tokens()
        credentials = set(tokens["access"]) | set(tokens["refresh"]) | set(tokens["devices"]) | vault_sessions
        credentials.add(base64.urlsafe_b64encode(exchanged.encode()).decode().rstrip("="))
        credentials.add(secret)
        self.assertGreaterEqual(len(tokens["access"]), 4)
        self.assertGreaterEqual(len(vault_sessions), 2)
        for text in stderr:
            for credential in credentials:
                self.assertNotIn(credential, text)
            for header in ("Bearer", "Basic ", "Authorization"):
                self.assertNotIn(header, text)

if __name__ == "__main__":
    unittest.main()
