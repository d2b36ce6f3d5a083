"""The HTTP client as a user meets it: one connection for the whole run, no proxy taken from the environment,
redirects handed back instead of followed, and nothing sent over anything but https."""
import json
import os
import socket
import unittest

from fake_server_case import FakeServerTestCase

TOKEN = "/login/oauth2/token"
INFO = "/orvane/rest/v1/info"


class Listener:
    """A plain TCP port on loopback that only counts the connections made to it."""

    def __init__(self):
        self.socket = socket.socket()
        self.socket.bind(("127.0.0.1", 0))
        self.socket.listen(8)
        self.socket.setblocking(False)
        self.port = self.socket.getsockname()[1]

    def connections(self):
        count = 0
        while True:
            try:
                connection, _ = self.socket.accept()
            except BlockingIOError:
                return count
            connection.close()
            count += 1

    def close(self):
        self.socket.close()


class TransportTest(FakeServerTestCase):

    def write_session(self, uri, **members):
        os.makedirs(os.path.dirname(self.home.credentials_path), exist_ok=True)
        session = {"index": 1, "uri": uri, "clientId": "c", **members}
        with open(self.home.credentials_path, "w") as f:
            json.dump({"lastActive": 1, "credentials": {"1": session}}, f)

    def listener(self):
        listener = Listener()
        self.addCleanup(listener.close)
        return listener

    def test_one_connection_serves_every_request_of_a_sign_in(self):
        result = self.orvane("login", "--uri", self.server.url)
        self.assertEqual(result.returncode, 0, result.stderr)
        requests = self.server.requests()
        # Device authorization, at least one poll and the look-up of the account.
        self.assertGreaterEqual(len(requests), 3)
        self.assertEqual(len({r["connection"] for r in requests}), 1, requests)

    def test_proxy_settings_of_the_environment_are_ignored(self):
        proxy = self.listener()
        address = f"http://127.0.0.1:{proxy.port}"
        settings = {name: address for name in ("https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY")}
        settings.update(no_proxy="", NO_PROXY="")
        result = self.orvane("login", "--uri", self.server.url, env=settings)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(proxy.connections(), 0)

    def test_a_redirect_reaches_the_caller_and_is_not_followed(self):
        self.write_session(self.server.url)
        self.server.script(INFO, {"status": 302, "headers": {"Location": self.server.url + "orvane/rest/v1/moved"}})
        result = self.orvane("version")
        self.assertEqual(result.returncode, 1)
        self.assertTrue(result.stdout.endswith("Server version: "), result.stdout)
        self.assertEqual(result.stderr,
                         "IllegalStateException:The server's version answer holds no \"orvaneVersion\".\n")
        self.assertEqual([r["path"] for r in self.server.requests()], [INFO])

        # A token endpoint that redirects gives an empty answer, which is no token.
        self.server.clear_requests()
        self.server.add_client("app-1", secret="s3cret")
        self.server.script(TOKEN, {"status": 307, "headers": {"Location": self.server.url + "elsewhere"}},
                           method="POST")
        result = self.orvane("login", "--uri", self.server.url, "--client-id", "app-1", "--client-secret", "s3cret",
                             "--client-credentials-grant")
        self.assertEqual((result.returncode, result.stderr), (1, "IllegalStateException:Authentication failed: {}\n"))
        self.assertEqual([r["path"] for r in self.server.requests()], [TOKEN])

    def test_nothing_is_sent_to_an_address_that_is_not_https(self):
        plain = self.listener()
        self.write_session(f"http://127.0.0.1:{plain.port}/", accessToken="at-x",
                           accessTokenExpiresAt="2030-01-01T00:00:00Z")
        result = self.orvane("version")
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"^ProcessingException:.*http")
        self.assertNotIn("at-x", result.stderr)
        result = self.orvane("logout")
        self.assertEqual((result.returncode, result.stderr),
                         (0, "Error while logging out at orvane, continuing with logout locally.\n"))
        self.assertEqual(plain.connections(), 0)


if __name__ == "__main__":
    unittest.main()
