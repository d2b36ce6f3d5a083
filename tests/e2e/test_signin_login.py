"""login against the fake server: the device sign-in of a user, the client-credentials grant, the checks before
anything is sent, and what the credentials file keeps."""
import os
import re
import unittest

from fake_server_case import BUILT_IN_CLIENT, FakeServerTestCase

TOKEN = "/login/oauth2/token"
DEVICE = "/login/oauth2/authorizedevice"
ACCOUNT_ME = "/orvane/rest/v1/account/me"
CLIENT_ME = "/orvane/rest/v1/client/me"
VERSIONED = "application/vnd.calvost.orvane+json;version=v87"


def instructions(verification_uri, user_code, complete):
    return ("Authentication is required\n\n"
            + "Using a browser visit".ljust(60) + " And enter the code\n"
            + verification_uri.ljust(60) + " " + user_code + "\n\n"
            + "Or directly visit\n" + complete + "\n\n")


class DeviceSignInTest(FakeServerTestCase):

    def test_user_signs_in_in_the_browser_and_the_session_is_kept(self):
        result = self.orvane("login", "--uri", self.server.url)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, "")

        device = self.server.requests(DEVICE)[0]
        code = self.server.tokens()["devices"]
        (user_code,) = [d["user_code"] for d in code.values()]
        complete = f"{self.server.url.rstrip('/')}/device?user_code={user_code}"
        self.assertEqual(result.stderr, instructions(self.server.url.rstrip("/") + "/device", user_code, complete))
        self.assertEqual(self.browser_calls(wait=2), [[complete]])

        session = self.home.credentials_json()["credentials"]["1"]
        built_in = session["clientId"]
        self.assertNotIn("authorization", device["headers"])
        self.assertEqual(device["form"], {"scope": ["profile access_vault provisioning"],
                                          "authRequiredLevel": ["high"], "authVault": ["access"],
                                          "client_id": [built_in]})
        polls = self.server.requests(TOKEN)
        self.assertGreaterEqual(len(polls), 1)
        for poll in polls:
            self.assertEqual(poll["form"]["grant_type"], ["urn:ietf:params:oauth:grant-type:device_code"])
            self.assertEqual(poll["form"]["client_id"], [built_in])
            self.assertNotIn("authorization", poll["headers"])

        (me,) = self.server.requests(ACCOUNT_ME)
        self.assertEqual(me["headers"]["authorization"], "Bearer " + session["accessToken"])
        self.assertEqual(me["headers"]["accept"], VERSIONED)
        self.assertNotIn("calvost-vault-session", me["headers"])

        self.assertEqual(self.home.credentials_json()["lastActive"], 1)
        self.assertEqual(session["index"], 1)
        self.assertEqual(session["uri"], self.server.url)
        self.assertEqual(session["username"], "alice")
        self.assertTrue(session["authPartyUri"].startswith(self.server.url + "orvane/rest/v1/account/"))
        self.assertEqual(session["authPartyId"], 1001)
        for member in ("accessToken", "refreshToken", "vaultSession", "accessTokenExpiresAt"):
            self.assertIn(member, session)
        self.assertNotIn("clientSecret", session)

    def test_second_login_with_a_valid_token_contacts_no_server(self):
        self.assertEqual(self.orvane("login", "--uri", self.server.url).returncode, 0)
        before = self.home.credentials_json()
        self.server.clear_requests()
        for words in (["login"], ["login", "--client-credentials-grant"]):
            result = self.orvane(*words)
            self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        self.assertEqual(self.server.requests(), [])
        self.assertEqual(self.home.credentials_json(), before)

    def test_same_arguments_take_the_same_session_and_another_address_a_new_one(self):
        self.assertEqual(self.orvane("login", "--uri", self.server.url).returncode, 0)
        self.assertEqual(self.orvane("login", "--uri", self.server.url).returncode, 0)
        self.assertEqual(list(self.home.credentials_json()["credentials"]), ["1"])
        # Without the trailing "/" the address is another session's key.
        self.assertEqual(self.orvane("login", "--uri", self.server.url.rstrip("/")).returncode, 0)
        stored = self.home.credentials_json()
        self.assertEqual(sorted(stored["credentials"]), ["1", "2"])
        self.assertEqual(stored["lastActive"], 2)

    def test_refused_sign_in_keeps_the_new_session_without_tokens(self):
        self.browser(allow=False)
        result = self.orvane("login", "--uri", self.server.url)
        self.assertEqual(result.returncode, 1)
        self.assertTrue(result.stderr.endswith("IllegalStateException:Authentication failed: {error=access_denied}\n"),
                        result.stderr)
        stored = self.home.credentials_json()
        self.assertEqual(stored["lastActive"], 1)
        self.assertEqual({k for k in stored["credentials"]["1"] if "oken" in k or k == "vaultSession"}, set())

    def test_device_authorization_error_fails_without_instructions(self):
        self.server.script(DEVICE, {"status": 400, "json": {"error": "invalid_client"}}, method="POST")
        result = self.orvane("login", "--uri", self.server.url)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, "IllegalStateException:Authentication failed: {error=invalid_client}\n")
        self.assertEqual(self.server.requests(TOKEN), [])

    def test_verbose_traces_each_step_and_request_but_no_credential(self):
        result = self.orvane("login", "--uri", self.server.url, "--verbose")
        self.assertEqual(result.returncode, 0, result.stderr)
        traces = [line for line in result.stderr.splitlines() if " TRACE " in line]
        for line in traces:
            self.assertRegex(line, r"^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} TRACE ")
        messages = [line[len("yyyy-MM-dd HH:mm:ss.SSS TRACE "):] for line in traces]
        self.assertEqual(messages[:2], ["Need to fetch new access token",
                                        "Fetching access token using device authorization grant"])
        self.assertIn(f"Start of client request: POST on {self.server.url}login/oauth2/authorizedevice", messages)
        ends = [m for m in messages if m.startswith("End of client request")]
        self.assertTrue(any(re.fullmatch(r"End of client request \(\d+ms\): GET on "
                                         + re.escape(self.server.url + "orvane/rest/v1/account/me") + ", status 200", m)
                            for m in ends), ends)
        session = self.home.credentials_json()["credentials"]["1"]
        for secret in (session["accessToken"], session["refreshToken"], session["vaultSession"]):
            self.assertNotIn(secret, result.stderr)
        self.assertNotIn("Bearer", result.stderr)


class ClientCredentialsTest(FakeServerTestCase):

    def setUp(self):
        super().setUp()
        self.server.add_client("app-1", secret="s3 cr:et", name="Build robot")

    def test_client_signs_in_with_a_secret_read_from_standard_input(self):
        result = self.orvane("login", "--uri", self.server.url, "--client-id", "app-1", "--client-secret", "-",
                             "--client-credentials-grant", input="s3 cr:et\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, "Secret: ")
        self.assertEqual(result.stderr, "")
        (token,) = self.server.requests(TOKEN)
        self.assertEqual(token["form"], {"grant_type": ["client_credentials"], "authVault": ["access"]})
        self.assertEqual(token["headers"]["authorization"], "Basic YXBwLTE6czMrY3IlM0FldA==")
        (me,) = self.server.requests(CLIENT_ME)
        self.assertEqual(self.server.requests(ACCOUNT_ME), [])
        session = self.home.credentials_json()["credentials"]["1"]
        self.assertEqual(me["headers"]["authorization"], "Bearer " + session["accessToken"])
        self.assertEqual(session["username"], "Build robot")
        self.assertTrue(session["clientCredentialsGrant"])
        self.assertNotIn("clientSecret", session)
        self.assertNotIn("refreshToken", session)

    def test_stored_secret_serves_the_next_runs(self):
        result = self.orvane("login", "--uri", self.server.url, "--client-id", "app-1", "--client-secret", "s3 cr:et",
                             "--store-secret", "--client-credentials-grant")
        self.assertEqual(result.returncode, 0, result.stderr)
        session = self.home.credentials_json()["credentials"]["1"]
        self.assertEqual((session["clientSecret"], session["storeSecret"]), ("s3 cr:et", True))
        self.server.expire_tokens()
        self.assertEqual(self.orvane("vault", "unlock").returncode, 0)
        self.assertEqual(len(self.server.requests(TOKEN)), 2)

    def test_wrong_secret_fails_with_the_servers_answer(self):
        result = self.orvane("login", "--uri", self.server.url, "--client-id", "app-1", "--client-secret", "nope",
                             "--client-credentials-grant")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, "IllegalStateException:Authentication failed: "
                                        "{error=invalid_client, error_description=client authentication failed}\n")

    def test_client_credentials_without_secret_fail_before_sending(self):
        result = self.orvane("login", "--uri", self.server.url, "--client-id", "app-1", "--client-credentials-grant")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, "IllegalStateException:Cannot refresh access token, no secret stored/given.\n")
        self.assertEqual(self.server.requests(), [])


class LoginChecksTest(FakeServerTestCase):

    def test_only_https_addresses_are_accepted(self):
        for address in ("http://127.0.0.1:1/", "HTTPS://127.0.0.1:1/", "example.com/orvane"):
            result = self.orvane("login", "--uri", address)
            self.assertEqual(result.returncode, 1, address)
            self.assertEqual(result.stderr, "IllegalArgumentException:Only https URIs are allowed, not " + address + "\n")
        self.assertEqual(self.home.credentials_json()["credentials"], {})

    def test_an_address_that_is_no_uri_is_a_usage_error_and_changes_nothing(self):
        help_text = self.orvane("help", "login").stdout
        port = self.server.port
        for address in ("https://[::1", "https://a]b/", "https://h/p#f#g", "https://host:12x/", "https:///x",
                        # Without an authority the transport would take the host from the path.
                        "https:/127.0.0.1:%d/" % port, "https:127.0.0.1:%d/" % port,
                        # A bidirectional control would show the address in another order; the message shows it
                        # escaped.
                        "https://127.0.0.1:%d/\u202egnp.exe" % port):
            result = self.orvane("login", "--uri", address)
            self.assertEqual(result.returncode, 2, address)
            self.assertEqual(result.stderr, "Invalid value for option '--uri': '%s' is not a valid URI\n\n"
                             % address.replace("\u202e", "\\u202E"))
            self.assertEqual(result.stdout, help_text)
            self.assertEqual(self.home.credentials_json()["credentials"], {}, address)
        # A stored session stays as it was, and stays the active one.
        token = self.server.issue_token(username="alice")
        self.store_session({"index": 1, "uri": self.server.url, "clientCredentialsGrant": False, "storeSecret": False},
                           token, "2099-01-01T00:00:00Z")
        before = self.home.credentials_json()
        result = self.orvane("login", "--uri", "https://[::1]x/")
        self.assertEqual(result.returncode, 2, result.stderr)
        self.assertEqual(self.home.credentials_json(), before)
        self.assertEqual(self.server.requests(), [])

    def test_an_address_beyond_ascii_is_kept_in_its_ascii_form(self):
        result = self.orvane("login", "--uri", "https://127.0.0.1:%d/p\u00e4th/" % self.server.port)
        ascii_form = self.server.url + "p%C3%A4th/"
        # The fake server serves the root only, so the sign-in fails; the address it was sent to is the ASCII one.
        self.assertEqual(result.returncode, 1, result)
        self.assertEqual([r["path"] for r in self.server.requests()], ["/p%C3%A4th/login/oauth2/authorizedevice"])
        stored = self.home.credentials_json()
        self.assertEqual([s["uri"] for s in stored["credentials"].values()], [ascii_form])
        self.assertEqual(stored["lastActive"], 1)
        # The same address again takes the same session.
        self.orvane("login", "--uri", "https://127.0.0.1:%d/p\u00e4th/" % self.server.port)
        self.assertEqual(list(self.home.credentials_json()["credentials"]), ["1"])

    def test_an_address_that_is_not_utf8_is_a_usage_error(self):
        result = self.orvane_bytes("login", "--uri", "https://127.0.0.1:%d/p\udcffth/" % self.server.port)
        self.assertEqual(result.returncode, 2, result)
        self.assertEqual(result.stderr.split(b"\n")[0],
                         b"Invalid value for option '--uri': 'https://127.0.0.1:%d/p\\xFFth/' is not a valid URI"
                         % self.server.port)
        self.assertEqual(self.home.credentials_json()["credentials"], {})
        self.assertEqual(self.server.requests(), [])

    def test_a_name_or_secret_that_is_not_utf8_is_refused_and_the_file_stays_readable(self):
        # Words and standard input reach the program as bytes; "\udcff" is how Python passes the byte 0xFF.
        self.server.add_client("app-1", secret="s3cret")
        token = self.server.issue_token(username="alice")
        stored = self.store_session({"index": 1, "uri": self.server.url, "clientId": BUILT_IN_CLIENT,
                                     "clientCredentialsGrant": False, "storeSecret": False}, token,
                                    "2099-01-01T00:00:00Z")
        before = self.home.credentials_json()
        client = ["--uri", self.server.url, "--client-id", "app-1", "--store-secret", "--client-credentials-grant"]
        built_in = ["--uri", self.server.url, "--store-secret"]
        # (what is refused, or None when the value is ignored; the words; standard input)
        cases = [("client id", ["--uri", self.server.url, "--client-id", "app\udcff"], None),
                 ("target client id", ["--uri", self.server.url, "--target-client-id", "t\udcff"], None),
                 ("client secret", client + ["--client-secret", "s3\udcffcret"], None),
                 ("client secret", client + ["--client-secret", "-"], b"s3\xffcret\n"),
                 # The built-in client's login ignores a secret: its session is taken with its valid token.
                 (None, built_in + ["--client-secret", "s3\udcffcret"], None),
                 (None, built_in + ["--client-secret", "-"], b"s3\xffcret\n")]
        for what, words, typed in cases:
            with self.subTest(what=what, words=words, typed=typed is not None):
                if typed is None:
                    result = self.orvane("login", *words)
                else:
                    result = self.orvane_bytes("login", *words, input=typed)
                    result.stdout, result.stderr = result.stdout.decode(), result.stderr.decode()
                if what is None:
                    self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""), result)
                else:
                    self.assertEqual(result.returncode, 1, result)
                    self.assertEqual(result.stderr, "IllegalArgumentException:The %s is not UTF-8 text.\n" % what)
                # Nothing is stored: no new session, no secret, the same active one.
                self.assertEqual(self.home.credentials_json(), before)
                self.assertEqual(before["credentials"]["1"], stored)
                status = self.orvane("status")
                self.assertEqual(status.returncode, 0, status)
                self.assertEqual(status.stderr, "")
                self.assertIn("Session #1", status.stdout)
        self.assertEqual(os.listdir(self.home.config_dir), ["credentials.json"])
        self.assertEqual(self.server.requests(TOKEN), [])

    def test_a_secret_prompt_whose_input_ends_stores_nothing(self):
        self.server.add_client("app-1", secret="s3cret")
        token = self.server.issue_token(username="alice")
        self.store_session({"index": 1, "uri": self.server.url, "clientId": BUILT_IN_CLIENT,
                            "clientCredentialsGrant": False, "storeSecret": False}, token, "2099-01-01T00:00:00Z")
        before = self.home.credentials_json()
        result = self.orvane_bytes("login", "--uri", self.server.url, "--client-id", "app-1",
                                   "--client-credentials-grant", "--client-secret", "-", input=b"")
        self.assertEqual((result.returncode, result.stderr),
                         (1, b"IllegalStateException:No secret given: the input ended before a line was read.\n"))
        # No new session, and the one active before stays so.
        self.assertEqual(self.home.credentials_json(), before)
        self.assertEqual(self.server.requests(TOKEN), [])

    def test_uri_is_required_without_an_active_session(self):
        result = self.orvane("login")
        self.assertEqual((result.returncode, result.stderr), (1, "IllegalStateException:URI is required to login.\n"))

    def test_target_client_cannot_be_combined_with_client_authentication(self):
        result = self.orvane("login", "--uri", self.server.url, "--target-client-id", "t", "--client-credentials-grant")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr,
                         "IllegalStateException:Client authentication cannot be combined with a target client.\n")
        self.assertEqual(self.server.requests(), [])
        self.assertEqual(self.home.credentials_json()["credentials"], {})


if __name__ == "__main__":
    unittest.main()
