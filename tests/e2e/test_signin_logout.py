"""logout with the revocation of the access token at the server, also when the server cannot be reached."""
import json
import os
import socket
import unittest

from fake_server_case import FakeServerTestCase

REVOKE = "/login/oauth2/revoke"


def closed_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class LogoutTest(FakeServerTestCase):

    def test_logout_revokes_the_token_and_removes_the_session(self):
        self.assertEqual(self.orvane("login", "--uri", self.server.url).returncode, 0)
        session = self.home.credentials_json()["credentials"]["1"]
        result = self.orvane("logout")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        (revoke,) = self.server.requests(REVOKE)
        self.assertEqual(revoke["form"], {"token": [session["accessToken"]], "token_type_hint": ["access_token"],
                                          "client_id": [session["clientId"]]})
        self.assertTrue(self.server.tokens()["access"][session["accessToken"]]["revoked"])
        self.assertEqual(self.home.credentials_json(), {"credentials": {}})

    def test_logout_of_all_sessions_revokes_each_and_deletes_the_file(self):
        self.server.add_client("app-1", secret="s3cret")
        self.assertEqual(self.orvane("login", "--uri", self.server.url).returncode, 0)
        self.assertEqual(self.orvane("login", "--uri", self.server.url, "--client-id", "app-1", "--client-secret",
                                     "s3cret", "--store-secret", "--client-credentials-grant").returncode, 0)
        result = self.orvane("logout", "--all", "--index", "1")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        revokes = self.server.requests(REVOKE)
        self.assertEqual(len(revokes), 2)
        self.assertNotIn("authorization", revokes[0]["headers"])
        self.assertEqual(revokes[1]["headers"]["authorization"], "Basic YXBwLTE6czNjcmV0")
        self.assertNotIn("client_id", revokes[1]["form"])
        self.assertFalse(os.path.exists(self.home.credentials_path))

    def test_logout_that_cannot_reach_the_server_still_logs_out_locally(self):
        os.makedirs(os.path.dirname(self.home.credentials_path), exist_ok=True)
        with open(self.home.credentials_path, "w") as f:
            json.dump({"lastActive": 3, "credentials": {"3": {
                "index": 3, "uri": f"https://127.0.0.1:{closed_port()}/", "clientId": "c", "accessToken": "at-x",
                "accessTokenExpiresAt": "2030-01-01T00:00:00Z"}}}, f)
        result = self.orvane("logout")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "Error while logging out at orvane, continuing with logout locally.\n")
        self.assertEqual(self.home.credentials_json(), {"credentials": {}})

    def test_server_error_at_revocation_is_no_failure(self):
        self.assertEqual(self.orvane("login", "--uri", self.server.url).returncode, 0)
        self.server.script(REVOKE, {"status": 500, "json": {"error": "server_error"}}, method="POST")
        result = self.orvane("logout", "--index", "1")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertEqual(self.home.credentials_json(), {"credentials": {}})


    def test_logout_of_another_index_revokes_only_that_session(self):
        self.server.add_client("app-1", secret="s3cret")
        self.assertEqual(self.orvane("login", "--uri", self.server.url).returncode, 0)
        user = self.home.credentials_json()["credentials"]["1"]
        self.assertEqual(self.orvane("login", "--uri", self.server.url, "--client-id", "app-1", "--client-secret",
                                     "s3cret", "--client-credentials-grant").returncode, 0)
        self.server.clear_requests()
        result = self.orvane("logout", "--index", "1")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        (revoke,) = self.server.requests()
        self.assertEqual((revoke["path"], revoke["form"]["token"]), (REVOKE, [user["accessToken"]]))
        stored = self.home.credentials_json()
        self.assertEqual((stored["lastActive"], list(stored["credentials"])), (2, ["2"]))

        # An index that no session has changes nothing and sends nothing.
        self.server.clear_requests()
        result = self.orvane("logout", "--index", "9")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        self.assertEqual(self.server.requests(), [])
        self.assertEqual(self.home.credentials_json(), stored)

    def test_a_blank_stored_token_is_not_sent_and_the_session_still_goes(self):
        os.makedirs(os.path.dirname(self.home.credentials_path), exist_ok=True)
        with open(self.home.credentials_path, "w") as f:
            json.dump({"lastActive": 1, "credentials": {"1": {
                "index": 1, "uri": self.server.url, "clientId": "c", "accessToken": " ",
                "accessTokenExpiresAt": "2030-01-01T00:00:00Z"}}}, f)
        result = self.orvane("logout")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr,
                         "Error while parsing accesstoken in order to logout, continuing with logout locally.\n")
        self.assertEqual(self.server.requests(), [])
        self.assertEqual(self.home.credentials_json(), {"credentials": {}})


if __name__ == "__main__":
    unittest.main()
