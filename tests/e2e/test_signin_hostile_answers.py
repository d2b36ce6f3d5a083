"""Sign-in answers that would harm the client if taken as they are: a token or vault session that carries a header
line of its own, and a device code whose polling interval outlasts its lifetime."""
import json
import os
import time
import unittest

from fake_server_case import FakeServerTestCase
from query_support import QueryTestCase

TOKEN = "/login/oauth2/token"
DEVICE = "/login/oauth2/authorizedevice"
DEVICE_GRANT = {"form": {"grant_type": "urn:ietf:params:oauth:grant-type:device_code"}}
INJECTED = "X-Injected: yes"


class HostileTokenAnswerTest(FakeServerTestCase):

    def assert_refused(self, member, value, text):
        """A sign-in whose device grant answers `member` = `value` fails with the masked `text` and neither stores
        the answer's credentials nor sends any of them on."""
        if os.path.exists(self.home.credentials_path):
            os.remove(self.home.credentials_path)
        self.server.clear_requests()
        self.browser(approve=False)
        # A token the server knows, so that a client that sent it on would reach the account look-up.
        token = self.server.issue_token()
        answer = {"access_token": token["access_token"], "token_type": "Bearer", "expires_in": 3600}
        answer[member] = value
        self.server.script(TOKEN, {"json": answer}, method="POST", match=DEVICE_GRANT)
        result = self.orvane("login", "--uri", self.server.url)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertTrue(result.stderr.endswith("\nIllegalStateException:Authentication failed: " + text + "\n"),
                        result.stderr[-500:])
        self.assertNotIn(value, result.stderr)
        self.assertNotIn("X-Injected", result.stderr)
        # The sign-in ended at the token answer: nothing was looked up with it.
        self.assertEqual(self.server.requests("/orvane/rest/v1/account/me"), [])
        for request in self.server.requests():
            self.assertNotIn("x-injected", request["headers"], request["path"])
            for sent in request["headers"].values():
                self.assertNotIn(value, sent, request["path"])
                self.assertNotIn(token["access_token"], sent, request["path"])
        session = self.home.credentials_json()["credentials"]["1"]
        for stored in ("accessToken", "refreshToken", "vaultSession"):
            self.assertNotIn(stored, session)
        self.assertNotIn("X-Injected", json.dumps(self.home.credentials_json()))

    def test_a_credential_outside_printable_ascii_fails_the_sign_in_and_is_neither_stored_nor_sent(self):
        cases = [
            ("access_token", "at-x\r\n" + INJECTED, "{access_token=***, token_type=Bearer, expires_in=3600}"),
            ("access_token", "at-x\n" + INJECTED, "{access_token=***, token_type=Bearer, expires_in=3600}"),
            ("access_token", "at-x\u00e9", "{access_token=***, token_type=Bearer, expires_in=3600}"),
            ("refresh_token", "rt-1\r\n" + INJECTED,
             "{access_token=***, token_type=Bearer, expires_in=3600, refresh_token=***}"),
            ("vaultSession", "vs-1\r\n" + INJECTED,
             "{access_token=***, token_type=Bearer, expires_in=3600, vaultSession=***}"),
        ]
        for member, value, text in cases:
            with self.subTest(member=member, value=value):
                self.assert_refused(member, value, text)

    def test_a_credential_longer_than_64_kib_fails_the_sign_in_and_is_neither_stored_nor_sent(self):
        # Printable throughout, but no request could carry it: stored, it would fail every later run.
        over = "t" * (64 * 1024 + 1)
        cases = [
            ("access_token", over, "{access_token=***, token_type=Bearer, expires_in=3600}"),
            ("access_token", "t" * 10_000_000, "{access_token=***, token_type=Bearer, expires_in=3600}"),
            ("refresh_token", over, "{access_token=***, token_type=Bearer, expires_in=3600, refresh_token=***}"),
            ("vaultSession", over, "{access_token=***, token_type=Bearer, expires_in=3600, vaultSession=***}"),
        ]
        for member, value, text in cases:
            with self.subTest(member=member, length=len(value)):
                self.assert_refused(member, value, text)


class StoredHostileCredentialTest(QueryTestCase):
    """A credentials file edited to hold a header line in its token or vault session never sends it."""

    def test_a_stored_token_or_vault_session_with_a_line_break_is_never_sent(self):
        for member, header in (("accessToken", "Authorization"), ("vaultSession", "calvost-Vault-session")):
            with self.subTest(member=member):
                session = self.sign_in()
                self.server.clear_requests()
                session[member] = session[member] + "\r\n" + INJECTED
                with open(self.home.credentials_path, "w") as f:
                    json.dump({"lastActive": 1, "credentials": {"1": session}}, f)
                result = self.orvane("query", "accounts")
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.stderr, "ProcessingException:The request header %s holds a character that a "
                                                "header cannot carry; nothing was sent.\n" % header)
                self.assertEqual(self.server.requests(), [])


class DeviceCodeDeadlineTest(FakeServerTestCase):

    def test_an_interval_beyond_the_codes_lifetime_ends_the_sign_in_at_its_deadline(self):
        self.server.config(interval=10 ** 9, device_expires_in=3)
        self.browser(approve=False)
        started = time.monotonic()
        result = self.orvane("login", "--uri", self.server.url, timeout=30)
        elapsed = time.monotonic() - started
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertTrue(result.stderr.endswith(
            "\n\nIllegalStateException:Authentication failed: the code expired before the sign-in in the browser "
            "was completed.\n"), result.stderr)
        self.assertGreaterEqual(elapsed, 2.9)
        self.assertLess(elapsed, 10)
        # The one wait ran to the deadline; no poll came after it.
        self.assertEqual(self.server.requests(TOKEN), [])
        self.assertEqual(len(self.server.requests(DEVICE)), 1)


if __name__ == "__main__":
    unittest.main()
