"""The device sign-in as the user sees it: the instructions, which addresses are handed to the browser, the
polling that slows down when the server asks for it, and the end of polling once the code has expired."""
import os
import unittest

from fake_server_case import FakeServerTestCase

TOKEN = "/login/oauth2/token"
DEVICE = "/login/oauth2/authorizedevice"
DEVICE_GRANT = {"form": {"grant_type": "urn:ietf:params:oauth:grant-type:device_code"}}


def instructions(verification_uri, user_code, complete):
    return ("Authentication is required\n\n"
            + "Using a browser visit".ljust(60) + " And enter the code\n"
            + verification_uri.ljust(60) + " " + user_code + "\n\n"
            + "Or directly visit\n" + complete + "\n\n")


class DeviceSignInTest(FakeServerTestCase):

    def polls(self):
        return [r for r in self.server.requests(TOKEN)
                if r["form"]["grant_type"] == ["urn:ietf:params:oauth:grant-type:device_code"]]

    def scripted_sign_in(self, verification_uri, complete):
        """A device answer with the given addresses, and a poll answered with a token the server knows."""
        token = self.server.issue_token()
        self.server.script(DEVICE, {"json": {"device_code": "dc-x", "user_code": "WXYZ-1234",
                                             "verification_uri": verification_uri,
                                             "verification_uri_complete": complete,
                                             "expires_in": 600, "interval": 0}}, method="POST")
        self.server.script(TOKEN, {"json": token}, method="POST", match=DEVICE_GRANT)

    def test_only_web_addresses_are_handed_to_the_browser(self):
        web = self.server.url + "device"
        long_uri = self.server.url + "device/" + "x" * 70
        cases = [
            (web, web + "?user_code=WXYZ-1234", True),
            (long_uri, "http://127.0.0.1:1/device?user_code=WXYZ-1234", True),
            (web, "file:///etc/passwd", False),
            (web, "javascript:alert(1)", False),
            (web, "-https://127.0.0.1/device", False),
        ]
        for verification_uri, complete, opened in cases:
            with self.subTest(complete=complete):
                for path in (self.home.credentials_path, self.browser_log):
                    if os.path.exists(path):
                        os.remove(path)
                self.browser(approve=False)
                self.scripted_sign_in(verification_uri, complete)
                result = self.orvane("login", "--uri", self.server.url)
                self.assertEqual(result.returncode, 0, result.stderr)
                # The instructions stand whole, whatever their length, and whether or not a browser starts.
                self.assertEqual(result.stderr, instructions(verification_uri, "WXYZ-1234", complete))
                self.assertEqual(self.browser_calls(wait=1.5 if opened else 0.5), [[complete]] if opened else [])

    def test_slow_down_makes_every_later_poll_wait_five_seconds_more(self):
        self.server.config(interval=0)
        self.browser(approve=False)
        self.server.script(TOKEN, {"status": 400, "json": {"error": "slow_down"}},
                           {"status": 400, "json": {"error": "authorization_pending"}},
                           method="POST", match=DEVICE_GRANT)
        self.server.config(device_auto_approve_after=0)
        result = self.orvane("login", "--uri", self.server.url)
        self.assertEqual(result.returncode, 0, result.stderr)
        first, second, third = self.polls()
        self.assertGreaterEqual(second["time"] - first["time"], 4.9)
        self.assertGreaterEqual(third["time"] - second["time"], 4.9)
        self.assertIn("accessToken", self.home.credentials_json()["credentials"]["1"])

    def test_polling_ends_once_the_code_has_expired(self):
        self.server.config(interval=1, device_expires_in=3)
        self.browser(approve=False)
        result = self.orvane("login", "--uri", self.server.url)
        self.assertEqual(result.returncode, 1)
        self.assertTrue(result.stderr.startswith("Authentication is required\n"), result.stderr)
        self.assertTrue(result.stderr.endswith(
            "\n\nIllegalStateException:Authentication failed: the code expired before the sign-in in the browser "
            "was completed.\n"), result.stderr)
        # Polls every second while the code lives (about two of them), none once it has expired.
        (device,) = self.server.requests(DEVICE)
        polls = self.polls()
        self.assertIn(len(polls), (1, 2))
        for poll in polls:
            self.assertLess(poll["time"] - device["time"], 3.5)
        session = self.home.credentials_json()["credentials"]["1"]
        self.assertNotIn("accessToken", session)

    def test_other_answers_end_the_polling_at_once(self):
        for error in ("access_denied", "expired_token"):
            with self.subTest(error=error):
                if os.path.exists(self.home.credentials_path):
                    os.remove(self.home.credentials_path)
                self.server.clear_requests()
                self.browser(approve=False)
                self.server.script(TOKEN, {"status": 400, "json": {"error": "authorization_pending"}},
                                   {"status": 400, "json": {"error": error, "error_description": "no"}},
                                   method="POST", match=DEVICE_GRANT)
                result = self.orvane("login", "--uri", self.server.url)
                self.assertEqual(result.returncode, 1)
                self.assertTrue(result.stderr.endswith(
                    "IllegalStateException:Authentication failed: {error=%s, error_description=no}\n" % error),
                    result.stderr)
                self.assertEqual(len(self.polls()), 2)


if __name__ == "__main__":
    unittest.main()
