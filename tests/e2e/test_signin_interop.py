"""Interoperability: the binary against an independently written OAuth 2.0 server (the npm package
oidc-provider, tests/interop/server.mjs) on loopback with TLS from a throwaway authority: the device sign-in
approved by a scripted stand-in for the browser, the client-credentials grant, the refresh grant and revocation.
The package is installed by the set-up with `npm install`; the test is skipped only where Node.js is missing."""
import json
import os
import re
import shutil
import ssl
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request

from fake_server_case import certs
from harness import HERE, ORVANE_BIN, OrvaneTestCase

INTEROP = os.path.join(HERE, "..", "interop")

NODE = shutil.which("node")
NPM = shutil.which("npm")

BROWSER = """#!{python}
import ssl, sys, urllib.parse, urllib.request
with open({log!r}, "a") as log:
    log.write(sys.argv[1] + "\\n")
code = urllib.parse.parse_qs(urllib.parse.urlsplit(sys.argv[1]).query)["user_code"][0]
context = ssl.create_default_context(cafile={ca!r})
urllib.request.urlopen({base!r} + "/test/approve?user_code=" + urllib.parse.quote(code), context=context).read()
"""


def built_in_client_id():
    """The client id compiled into the binary, from the header its build generated."""
    header = os.path.join(os.path.dirname(ORVANE_BIN), "generated", "cli", "BuildSettings.h")
    with open(header) as f:
        return re.search(r'kBuiltInClientId = "([^"]+)"', f.read()).group(1)


@unittest.skipIf(NODE is None or NPM is None, "Node.js (node and npm) is not installed: interoperability not tested")
class OidcProviderInteropTest(OrvaneTestCase):
    access_token_ttl = 3600

    @classmethod
    def setUpClass(cls):
        if not os.path.isdir(os.path.join(INTEROP, "node_modules", "oidc-provider")):
            subprocess.run([NPM, "install", "--no-package-lock", "--no-audit", "--no-fund"], cwd=INTEROP, check=True,
                           stdout=subprocess.DEVNULL, timeout=240)
        cls.workdir = tempfile.mkdtemp(prefix="orvane-interop-")
        cls.ca = certs.make_ca(cls.workdir)
        cert, key = certs.make_server_cert(cls.workdir)
        info = os.path.join(cls.workdir, "info.json")
        cls.log = open(os.path.join(cls.workdir, "provider.log"), "w")
        cls.provider = subprocess.Popen([NODE, "server.mjs", "--cert", cert, "--key", key, "--info", info,
                                         "--builtin", built_in_client_id(),
                                         "--access-token-ttl", str(cls.access_token_ttl)],
                                        cwd=INTEROP, stdout=cls.log, stderr=subprocess.STDOUT)
        deadline = time.time() + 30
        while not os.path.exists(info):
            if cls.provider.poll() is not None or time.time() > deadline:
                cls.tearDownClass()
                raise RuntimeError("the OAuth 2.0 server did not start")
            time.sleep(0.1)
        with open(info) as f:
            cls.base = "https://127.0.0.1:%d" % json.load(f)["port"]

    @classmethod
    def tearDownClass(cls):
        if cls.provider.poll() is None:
            cls.provider.terminate()
            cls.provider.wait(10)
        cls.log.close()
        shutil.rmtree(cls.workdir, ignore_errors=True)

    def setUp(self):
        super().setUp()
        self.bin_dir = os.path.join(self.home, "bin")
        os.makedirs(self.bin_dir)
        self.browser_log = os.path.join(self.home, "browser.log")
        script = os.path.join(self.bin_dir, "xdg-open")
        with open(script, "w") as f:
            f.write(BROWSER.format(python=sys.executable, log=self.browser_log, ca=self.ca, base=self.base))
        os.chmod(script, 0o755)

    def properties(self):
        return dict(super().properties(), **{"os.name": "Linux"})

    def environment(self):
        environment = {k: v for k, v in super().environment().items() if not k.lower().endswith("_proxy")}
        environment["PATH"] = self.bin_dir + os.pathsep + environment.get("PATH", "")
        environment["SSL_CERT_FILE"] = self.ca
        return environment

    def orvane(self, *words):
        return super().orvane(*words, timeout=120)

    def session(self):
        return self.home.credentials_json()["credentials"]["1"]

    def account_me(self, token):
        request = urllib.request.Request(self.base + "/orvane/rest/v1/account/me",
                                         headers={"Authorization": "Bearer " + token})
        try:
            with urllib.request.urlopen(request, context=ssl.create_default_context(cafile=self.ca)) as answer:
                return answer.status
        except urllib.error.HTTPError as error:
            return error.code

    def test_device_sign_in_and_revocation_at_logout(self):
        result = self.orvane("login", "--uri", self.base + "/")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(result.stderr.startswith("Authentication is required\n"), result.stderr)
        with open(self.browser_log) as f:
            self.assertTrue(f.read().startswith(self.base + "/device?user_code="))
        session = self.session()
        self.assertEqual(session["username"], "alice")
        self.assertEqual(session["authPartyId"], 4711)
        self.assertIn("refreshToken", session)
        self.assertEqual(self.account_me(session["accessToken"]), 200)

        result = self.orvane("logout")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertEqual(self.account_me(session["accessToken"]), 401)

    def test_client_credentials(self):
        result = self.orvane("login", "--uri", self.base + "/", "--client-id", "app-1", "--client-secret", "s3cret",
                             "--client-credentials-grant")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        session = self.session()
        self.assertEqual(session["username"], "Build robot")
        self.assertTrue(session["clientCredentialsGrant"])
        self.assertNotIn("refreshToken", session)


class OidcProviderRefreshTest(OidcProviderInteropTest):
    access_token_ttl = 2

    def test_expired_token_is_renewed_with_the_refresh_grant(self):
        result = self.orvane("login", "--uri", self.base + "/", "--client-id", "app-1", "--client-secret", "s3cret",
                             "--store-secret")
        self.assertEqual(result.returncode, 0, result.stderr)
        first = self.session()
        time.sleep(2.5)
        result = self.orvane("login", "--verbose")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(" TRACE Fetching access token using refresh token\n", result.stderr)
        self.assertNotIn("Authentication is required", result.stderr)
        renewed = self.session()
        self.assertNotEqual(renewed["accessToken"], first["accessToken"])
        self.assertEqual(self.account_me(renewed["accessToken"]), 200)

    # The inherited cases run once, in the class above.
    test_device_sign_in_and_revocation_at_logout = None
    test_client_credentials = None


if __name__ == "__main__":
    unittest.main()
