"""vault unlock and vault lock: a new token with a new vault session, or the vault session dropped locally."""
import unittest

from fake_server_case import FakeServerTestCase

TOKEN = "/login/oauth2/token"


class VaultLockTest(FakeServerTestCase):

    def setUp(self):
        super().setUp()
        self.server.add_client("app-1", secret="s3cret", name="Robot")

    def test_without_a_session_both_fail(self):
        for command in ("unlock", "lock"):
            result = self.orvane("vault", command)
            self.assertEqual((result.returncode, result.stdout), (1, ""), command)
            self.assertEqual(result.stderr, "IllegalStateException:Client is not connected, login first\n")

    def test_lock_drops_the_vault_session_without_a_request(self):
        self.assertEqual(self.orvane("login", "--uri", self.server.url).returncode, 0)
        before = self.home.credentials_json()["credentials"]["1"]
        self.server.clear_requests()
        result = self.orvane("vault", "lock")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        self.assertEqual(self.server.requests(), [])
        after = self.home.credentials_json()["credentials"]["1"]
        self.assertNotIn("vaultSession", after)
        self.assertEqual(after["accessToken"], before["accessToken"])

    def test_unlock_of_a_client_session_fetches_a_new_token_and_vault_session(self):
        self.assertEqual(self.orvane("login", "--uri", self.server.url, "--client-id", "app-1", "--client-credentials-grant",
                                     "--client-secret", "s3cret", "--store-secret").returncode, 0)
        before = self.home.credentials_json()["credentials"]["1"]
        self.assertEqual(self.orvane("vault", "lock").returncode, 0)
        self.server.clear_requests()
        result = self.orvane("vault", "unlock")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        (token,) = self.server.requests(TOKEN)
        self.assertEqual(token["form"]["grant_type"], ["client_credentials"])
        after = self.home.credentials_json()["credentials"]["1"]
        self.assertNotEqual(after["accessToken"], before["accessToken"])
        self.assertIn("vaultSession", after)

    def test_unlock_of_a_custom_client_needs_a_secret(self):
        self.assertEqual(self.orvane("login", "--uri", self.server.url, "--client-id", "app-1", "--client-credentials-grant",
                                     "--client-secret", "s3cret").returncode, 0)
        self.server.clear_requests()
        result = self.orvane("vault", "unlock")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, "IllegalStateException:Cannot unlock vault, no secret stored/given.\n")
        self.assertEqual(self.server.requests(), [])
        result = self.orvane("vault", "unlock", "--client-secret", "-", input="s3cret\n")
        self.assertEqual((result.returncode, result.stdout), (0, "Secret: "), result.stderr)
        self.assertEqual(len(self.server.requests(TOKEN)), 1)
        self.assertNotIn("clientSecret", self.home.credentials_json()["credentials"]["1"])

    def test_unlock_refuses_a_secret_that_is_not_utf8_and_keeps_the_file_readable(self):
        self.assertEqual(self.orvane("login", "--uri", self.server.url, "--client-id", "app-1", "--client-credentials-grant",
                                     "--client-secret", "s3cret", "--store-secret").returncode, 0)
        before = self.home.credentials_json()
        self.server.clear_requests()
        # "\udcff" is how Python passes the byte 0xFF in a word.
        result = self.orvane("vault", "unlock", "--client-secret", "s3\udcffcret")
        self.assertEqual(result.returncode, 1, result)
        self.assertEqual(result.stderr, "IllegalArgumentException:The client secret is not UTF-8 text.\n")
        self.assertEqual(self.server.requests(), [])
        self.assertEqual(self.home.credentials_json(), before)


    def test_unlock_of_a_user_session_signs_in_again_and_asks_for_no_secret(self):
        self.assertEqual(self.orvane("login", "--uri", self.server.url).returncode, 0)
        before = self.home.credentials_json()["credentials"]["1"]
        self.server.clear_requests()
        # The built-in client needs no secret: "-" is not read, and no prompt is shown.
        result = self.orvane("vault", "unlock", "--client-secret", "-", input="unused\n")
        self.assertEqual((result.returncode, result.stdout), (0, ""), result.stderr)
        self.assertTrue(result.stderr.startswith("Authentication is required\n"), result.stderr)
        self.assertEqual(len(self.server.requests("/login/oauth2/authorizedevice")), 1)
        self.assertNotIn("refresh_token", [r["form"]["grant_type"][0] for r in self.server.requests(TOKEN)])
        after = self.home.credentials_json()["credentials"]["1"]
        self.assertNotEqual(after["accessToken"], before["accessToken"])
        self.assertNotEqual(after["vaultSession"], before["vaultSession"])
        self.assertNotIn("clientSecret", after)


if __name__ == "__main__":
    unittest.main()
