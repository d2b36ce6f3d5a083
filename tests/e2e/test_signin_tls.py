"""The server's certificate is always checked: an unknown authority or a certificate for another host name is
refused before any request reaches the server."""
import os
import unittest

from fake_server_case import FakeServerTestCase, make_ca


class UnknownAuthorityTest(FakeServerTestCase):

    def test_certificate_of_an_authority_not_trusted_is_refused(self):
        other_ca = make_ca(os.path.join(self.home, "other-ca"), "other")
        result = self.orvane("login", "--uri", self.server.url, ca_file=other_ca)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"^ProcessingException:.*certificate")
        self.assertEqual(self.server.requests(), [])


class WrongHostNameTest(FakeServerTestCase):
    hosts = "orvane.other.test"

    def test_certificate_for_another_host_name_is_refused(self):
        result = self.orvane("login", "--uri", self.server.url)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"^ProcessingException:.*(certificate|name)")
        self.assertEqual(self.server.requests(), [])

    def test_version_request_is_refused_as_well(self):
        os.makedirs(os.path.dirname(self.home.credentials_path), exist_ok=True)
        with open(self.home.credentials_path, "w") as f:
            f.write('{"credentials":{"1":{"index":1,"uri":"%s"}}}' % self.server.url)
        result = self.orvane("version")
        self.assertEqual(result.returncode, 1)
        self.assertTrue(result.stdout.endswith("Server version: "))
        self.assertRegex(result.stderr, r"^ProcessingException:")


if __name__ == "__main__":
    unittest.main()
