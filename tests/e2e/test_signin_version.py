"""version: the program's build and the version of every server the stored sessions know, each server once."""
import unittest

from fake_server_case import FakeServerTestCase

INFO = "/orvane/rest/v1/info"


class VersionTest(FakeServerTestCase):

    def test_two_sessions_on_one_server_show_it_once(self):
        self.server.add_client("app-1", secret="s3cret")
        self.assertEqual(self.orvane("login", "--uri", self.server.url).returncode, 0)
        self.assertEqual(self.orvane("login", "--uri", self.server.url, "--client-id", "app-1", "--client-secret",
                                     "s3cret", "--client-credentials-grant").returncode, 0)
        self.assertEqual(len(self.home.credentials_json()["credentials"]), 2)
        self.server.config(version="25.9.0-rc1")
        self.server.clear_requests()
        result = self.orvane("version")
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.split("\n")
        self.assertTrue(lines[0].startswith("CLI version: "), result.stdout)
        self.assertEqual(lines[1:], ["Server URI: " + self.server.url, "Server version: 25.9.0-rc1", ""])
        (info,) = self.server.requests()
        self.assertEqual(info["path"], INFO)
        self.assertEqual(info["headers"]["accept"], "application/vnd.calvost.orvane+json")
        self.assertNotIn("authorization", info["headers"])

    def test_failing_version_request_ends_after_the_lines_written(self):
        self.assertEqual(self.orvane("login", "--uri", self.server.url).returncode, 0)
        self.server.script(INFO, {"status": 406, "body": ""})
        result = self.orvane("version")
        self.assertEqual(result.returncode, 1)
        self.assertTrue(result.stdout.endswith("Server URI: " + self.server.url + "\nServer version: "), result.stdout)
        self.assertEqual(result.stderr, "IllegalArgumentException:Version mismatch, check if your CLI version "
                                        "matches that of Calvost Orvane.\n")

    def test_without_sessions_only_the_program_version_is_shown(self):
        result = self.orvane("version")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, r"^CLI version: [^\n]+\n$")
        self.assertEqual(self.server.requests(), [])


if __name__ == "__main__":
    unittest.main()
