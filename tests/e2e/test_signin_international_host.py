"""A server address whose host lies beyond US-ASCII: the session keeps the address in its ASCII form (key, file,
trace), while every request is looked up, asked for and certified under the host's A-label. The fake server's
certificate names `xn--bcher-kva.localhost`, which libcurl resolves to the loopback itself."""
import json
import subprocess
import unittest

from fake_server_case import API, BUILT_IN_CLIENT
from harness import Result
from vault_support import ACCOUNT, VaultTestCase, traces

A_LABEL = "xn--bcher-kva.localhost"


class InternationalHostTest(VaultTestCase):
    hosts = "127.0.0.1,localhost," + A_LABEL

    def setUp(self):
        super().setUp()
        port = self.server.port
        self.given = "https://b\u00fccher.localhost:%d/" % port
        self.ascii = "https://b%%C3%%BCcher.localhost:%d/" % port
        self.server_name = "%s:%d" % (A_LABEL, port)

    def sessions(self):
        return list(self.home.credentials_json()["credentials"].values())

    def test_signs_in_and_lists_a_vault_under_the_a_label(self):
        result = self.orvane("login", "--uri", self.given, "--verbose")
        self.assertEqual(result.returncode, 0, result)
        (session,) = self.sessions()
        self.assertEqual(session["uri"], self.ascii)
        # The server names itself as it was reached: its own links carry the A-label.
        self.assertEqual(session["authPartyUri"], "https://%s%s/account/%s" % (self.server_name, API, ACCOUNT))
        self.assertIn("Start of client request: POST on %slogin/oauth2/authorizedevice" % self.ascii,
                      traces(result.stderr))
        self.assertIn("Start of client request: GET on %sorvane/rest/v1/account/me" % self.ascii,
                      traces(result.stderr))
        requests = self.server.requests()
        self.assertTrue(requests)
        self.assertEqual({r["headers"]["host"] for r in requests}, {self.server_name})

        # A record written under this session carries the server's links on the A-label, which stay its own.
        self.server.clear_requests()
        written = self.orvane("vault", "write", "--personal", "--name", "Mail", "--password", "-", input="pw\n")
        self.assertEqual(written.returncode, 0, written)
        (stored,) = self.records_in(self.personal)
        result = self.orvane("vault", "list", "--personal", "--output", "json")
        self.assertEqual(result.returncode, 0, result)
        (listed,) = json.loads(result.stdout)
        self.assertEqual((listed["uuid"], listed["name"]), (stored["uuid"], "Mail"))
        self.assertEqual({r["headers"]["host"] for r in self.server.requests()}, {self.server_name})
        self.assertEqual([r["path"] for r in self.server.requests(method="GET")], [API + "/account/" + ACCOUNT +
                                                                                    "/vault/record"])

    def test_upper_case_letters_and_a_path_beyond_ascii_reach_the_same_server(self):
        port = self.server.port
        result = self.orvane("login", "--uri", "https://B\u00dcCHER.localhost:%d/p\u00e4th/" % port)
        # The fake server serves the root only, so the sign-in fails there, after the request reached it.
        self.assertEqual(result.returncode, 1, result)
        (request,) = self.server.requests()
        self.assertEqual((request["headers"]["host"], request["path"]),
                         (self.server_name, "/p%C3%A4th/login/oauth2/authorizedevice"))
        # The key stays the address as given, in its ASCII form: another letter case is another session.
        self.assertEqual([s["uri"] for s in self.sessions()], ["https://B%%C3%%9CCHER.localhost:%d/p%%C3%%A4th/" % port])

    def test_a_name_nobody_serves_is_looked_up_under_its_a_label(self):
        # In a network namespace of its own, so the look-up fails on this machine and asks no name server.
        command, environment = self.command_line("login", "--uri", "https://b\u00fccher.example/", "--verbose")
        done = subprocess.run(["unshare", "--net"] + command, capture_output=True, text=True, timeout=60,
                              env=environment, stdin=subprocess.DEVNULL)
        result = Result(done.args, done.returncode, done.stdout, done.stderr)
        self.assertEqual(result.returncode, 1, result)
        self.assertEqual(result.stderr.splitlines()[-1],
                         "ProcessingException:Could not resolve host: xn--bcher-kva.example")
        self.assertIn("Start of client request: POST on https://b%C3%BCcher.example/login/oauth2/authorizedevice",
                      traces(result.stderr))

    def test_a_host_without_an_a_label_is_a_usage_error(self):
        help_text = self.orvane("help", "login").stdout
        for address in ("https://\u0301b.localhost:%d/" % self.server.port, "https://%CC%81b.localhost/"):
            result = self.orvane("login", "--uri", address)
            self.assertEqual((result.returncode, result.stdout, result.stderr),
                             (2, help_text, "Invalid value for option '--uri': '%s' is not a valid URI\n\n" % address))
        self.assertEqual(self.sessions(), [])
        self.assertEqual(self.server.requests(), [])

    def test_a_stored_host_without_an_a_label_fails_its_request_naming_the_host(self):
        stored = "https://%%CC%%81b.localhost:%d/" % self.server.port
        message = ("ProcessingException:The host %CC%81b.localhost has no IDNA A-label form (string contains a "
                   "forbidden leading combining character); nothing was sent to it.\n")
        token = self.server.issue_token(username="alice")
        session = {"index": 1, "uri": stored, "clientId": BUILT_IN_CLIENT, "clientCredentialsGrant": False,
                   "storeSecret": False, "username": "alice", "authPartyUri": stored + API[1:] + "/account/" + ACCOUNT,
                   "authPartyId": 1001}
        # With a valid token (a service request) and without one (the sign-in's own request).
        for members in ({}, {"accessToken": None, "accessTokenExpiresAt": None}):
            self.store_session(session, token, "2099-01-01T00:00:00Z", **members)
            result = self.orvane("vault", "list", "--personal")
            self.assertEqual((result.returncode, result.stdout, result.stderr[-len(message):]), (1, "", message),
                             members)
        self.assertEqual(self.server.requests(), [])


if __name__ == "__main__":
    unittest.main()
