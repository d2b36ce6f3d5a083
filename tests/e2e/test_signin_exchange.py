"""login with --target-client-id: a sign-in for the target client, the token exchange, its one retry after a new
sign-in, and the exchanged token printed from its Base64url form."""
import base64
import json
import unittest

from fake_server_case import FakeServerTestCase

TOKEN = "/login/oauth2/token"
DEVICE = "/login/oauth2/authorizedevice"
EXCHANGE = {"form": {"grant_type": "urn:ietf:params:oauth:grant-type:token-exchange"}}


def exchanged_line(target):
    return json.dumps({"sub": "alice", "aud": "urn:qdl-clientid:" + target}, separators=(",", ":")) + "\n"


class TokenExchangeTest(FakeServerTestCase):

    def exchanges(self):
        return [r for r in self.server.requests(TOKEN)
                if r["form"]["grant_type"] == ["urn:ietf:params:oauth:grant-type:token-exchange"]]

    def test_exchange_prints_the_decoded_token_and_stores_nothing_of_it(self):
        result = self.orvane("login", "--uri", self.server.url, "--target-client-id", "portal")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, exchanged_line("portal"))
        device = self.server.requests(DEVICE)[0]
        self.assertEqual(device["form"]["scope"], ["profile"])
        self.assertEqual(device["form"]["resource"], ["urn:qdl-clientid:portal"])
        self.assertNotIn("authVault", device["form"])
        # A session for a target client looks up nobody.
        self.assertEqual(self.server.requests("/orvane/rest/v1/account/me"), [])
        session = self.home.credentials_json()["credentials"]["1"]
        (exchange,) = self.exchanges()
        self.assertEqual(exchange["form"], {
            "grant_type": ["urn:ietf:params:oauth:grant-type:token-exchange"],
            "subject_token": [session["accessToken"]],
            "subject_token_type": ["urn:ietf:params:oauth:token-type:access_token"],
            "resource": ["urn:qdl-clientid:portal"],
            "client_id": [session["clientId"]]})
        self.assertEqual(session["targetClientId"], "portal")
        self.assertNotIn(result.stdout.strip(), json.dumps(self.home.credentials_json()))

    def test_refused_exchange_signs_in_again_and_exchanges_once_more(self):
        self.server.script(TOKEN, {"status": 400, "json": {"error": "invalid_grant", "error_description": "stale"}},
                           method="POST", match=EXCHANGE)
        result = self.orvane("login", "--uri", self.server.url, "--target-client-id", "portal")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, exchanged_line("portal"))
        self.assertEqual(len(self.server.requests(DEVICE)), 2)
        self.assertEqual(len(self.exchanges()), 2)

    def test_second_refusal_fails_with_error_and_description(self):
        refusal = {"status": 400, "json": {"error": "invalid_target"}}
        self.server.script(TOKEN, refusal, refusal, method="POST", match=EXCHANGE)
        result = self.orvane("login", "--uri", self.server.url, "--target-client-id", "portal")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, "")
        self.assertTrue(result.stderr.endswith("IllegalStateException:Authentication failed: invalid_target: null\n"),
                        result.stderr)
        self.assertEqual(len(self.exchanges()), 2)

    def test_secret_asked_for_once_serves_the_retry(self):
        self.server.add_client("app-1", secret="s3cret")
        self.server.script(TOKEN, {"status": 400, "json": {"error": "invalid_grant"}}, method="POST", match=EXCHANGE)
        result = self.orvane("login", "--uri", self.server.url, "--client-id", "app-1", "--client-secret", "-",
                             "--target-client-id", "portal", input="s3cret\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, "Secret: " + exchanged_line("portal"))
        for exchange in self.exchanges():
            self.assertEqual(exchange["headers"]["authorization"], "Basic YXBwLTE6czNjcmV0")
            self.assertNotIn("client_id", exchange["form"])

    def test_target_session_is_reused_only_for_its_own_server(self):
        self.assertEqual(self.orvane("login", "--uri", self.server.url, "--target-client-id", "portal").returncode, 0)
        other = self.server.url.replace("127.0.0.1", "localhost")
        result = self.orvane("login", "--uri", other, "--target-client-id", "portal")
        self.assertEqual(result.returncode, 0, result.stderr)
        sessions = self.home.credentials_json()["credentials"]
        self.assertEqual(sorted((s["uri"], s["targetClientId"]) for s in sessions.values()),
                         sorted([(other, "portal"), (self.server.url, "portal")]))
        # Without --uri the active session of the target client stays.
        self.server.clear_requests()
        self.assertEqual(self.orvane("login", "--target-client-id", "portal").returncode, 0)
        self.assertEqual(self.home.credentials_json()["lastActive"], 2)
        self.assertEqual(self.server.requests(DEVICE), [])

    def test_exchanged_token_that_is_no_base64url_fails_after_the_session_was_updated(self):
        self.server.script(TOKEN, {"status": 200, "json": {"access_token": "not*base64"}}, method="POST", match=EXCHANGE)
        result = self.orvane("login", "--uri", self.server.url, "--target-client-id", "portal")
        self.assertEqual(result.returncode, 1)
        self.assertTrue(result.stderr.startswith("Authentication is required"), result.stderr)
        self.assertIn("IllegalArgumentException:", result.stderr)
        self.assertNotIn("not*base64", result.stderr)
        self.assertIn("accessToken", self.home.credentials_json()["credentials"]["1"])


    def test_exchange_answer_without_an_access_token_fails_with_the_masked_answer(self):
        self.server.script(TOKEN, {"status": 200, "json": {"token_type": "Bearer", "refresh_token": "rt-z",
                                                           "access_token": None}},
                           method="POST", match=EXCHANGE)
        result = self.orvane("login", "--uri", self.server.url, "--target-client-id", "portal")
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertTrue(result.stderr.endswith(
            "IllegalStateException:Authentication failed: {token_type=Bearer, refresh_token=***, access_token=***}\n"),
            result.stderr)
        self.assertNotIn("rt-z", result.stderr)


if __name__ == "__main__":
    unittest.main()
