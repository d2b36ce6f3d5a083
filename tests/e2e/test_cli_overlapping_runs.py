"""Runs that overlap: each one changes the credentials file by just what it did itself, so parallel logins are
all kept and a logout or login during a slower run survives that run's end. The slow run is a request that the
fake server holds back until the other runs have ended, so the order is fixed and no test sleeps to race."""
import fcntl
import json
import os
import time
import unittest

from harness import OrvaneTestCase
from instants import later
from vault_support import BUILT_IN_CLIENT, RECORD_1, RECORD_2, VaultTestCase, record

TOKEN = "/login/oauth2/token"


class OverlappingRuns(VaultTestCase):

    def setUp(self):
        super().setUp()
        self.seed(self.personal, [record("Mail", RECORD_1)])
        self.seed(self.client_vault, [record("Key", RECORD_2)])

    @staticmethod
    def finish(process):
        out, err = process.communicate(timeout=60)
        return process.returncode, out, err

    def wait_for_requests(self, path, count, *processes, timeout=30):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if len(self.server.requests(path=path)) >= count:
                return
            for process in processes:
                if process.poll() is not None:
                    self.fail("a run ended early: %r" % (process.communicate(),))
            time.sleep(0.02)
        self.fail("fewer than %d requests for %s" % (count, path))

    def user_session(self, index):
        token = self.server.issue_token(username="alice")
        return {"index": index, "uri": self.server.url, "clientId": BUILT_IN_CLIENT, "clientCredentialsGrant": False,
                "storeSecret": False, "username": "alice", "authPartyUri": self.base + self.personal,
                "authPartyId": 1001, "accessToken": token["access_token"], "accessTokenExpiresAt": later(),
                "vaultSession": token["vaultSession"]}

    def client_session(self, index, client_id, **members):
        self.server.add_client(client_id, secret="s-" + client_id, name="Robot " + client_id)
        token = self.server.issue_token(kind="client", client_id=client_id)
        session = {"index": index, "uri": self.server.url, "clientId": client_id, "clientSecret": "s-" + client_id,
                   "clientCredentialsGrant": True, "storeSecret": True, "username": "Robot " + client_id,
                   "authPartyUri": self.base + self.client_vault, "authPartyId": 42,
                   "accessToken": token["access_token"], "accessTokenExpiresAt": later(),
                   "vaultSession": token["vaultSession"]}
        session.update(members)
        return session

    def write_sessions(self, *sessions, last_active=None):
        os.makedirs(self.home.config_dir, mode=0o700, exist_ok=True)
        data = {"credentials": {str(s["index"]): s for s in sessions}}
        if last_active is not None:
            data["lastActive"] = last_active
        with open(self.home.credentials_path, "w") as f:
            json.dump(data, f)

    def login_client(self, client_id):
        return ["login", "--uri", self.server.url, "--client-credentials-grant", "--client-id", client_id,
                "--client-secret", "s-" + client_id, "--store-secret"]

    def test_parallel_logins_are_all_kept_under_distinct_indexes(self):
        clients = ["app-%d" % n for n in range(1, 13)]
        for client_id in clients:
            self.server.add_client(client_id, secret="s-" + client_id, name="Robot " + client_id)
        # Every run has read the (missing) file before any of them gets its token.
        self.server.hold("POST " + TOKEN)
        runs = [self.start(*self.login_client(client_id)) for client_id in clients]
        self.wait_for_requests(TOKEN, len(clients), *runs)
        self.server.release("POST " + TOKEN)
        for run in runs:
            self.assertEqual(self.finish(run), (0, "", ""))
        data = self.home.credentials_json()
        sessions = data["credentials"]
        self.assertEqual(sorted(sessions, key=int), [str(n) for n in range(1, 13)])
        for key, session in sessions.items():
            self.assertEqual(session["index"], int(key))
            self.assertTrue(session["accessToken"])
            self.assertEqual(session["username"], "Robot " + session["clientId"])
        self.assertEqual(sorted(s["clientId"] for s in sessions.values()), sorted(clients))
        self.assertIn(str(data["lastActive"]), sessions)
        self.assertIn("Session #12", self.orvane("status").stdout)

    def test_a_logout_and_a_login_during_a_slow_run_both_survive_it(self):
        robot = self.client_session(2, "app-2")
        self.write_sessions(self.user_session(1), robot, last_active=1)
        self.server.add_client("app-3", secret="s-app-3", name="Robot app-3")
        gate = "GET " + self.personal + "/vault/record"
        self.server.hold(gate)
        slow = self.start("vault", "list", "--personal")
        self.wait_for_requests(self.personal + "/vault/record", 1, slow)

        result = self.orvane("logout", "--index", "2")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        result = self.orvane(*self.login_client("app-3"))
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.server.release(gate)
        status, _, err = self.finish(slow)
        self.assertEqual((status, err), (0, ""))

        data = self.home.credentials_json()
        self.assertEqual({k: s["clientId"] for k, s in data["credentials"].items()},
                         {"1": BUILT_IN_CLIENT, "2": "app-3"})
        self.assertEqual(data["lastActive"], 2)
        # The revoked token does not come back.
        with open(self.home.credentials_path) as f:
            self.assertNotIn(robot["accessToken"], f.read())

    def test_a_session_logged_out_during_a_slow_run_stays_out_although_that_run_renewed_its_token(self):
        robot = self.client_session(1, "app-1", accessTokenExpiresAt="2000-01-01T00:00:00Z")
        self.write_sessions(robot, last_active=1)
        gate = "GET " + self.client_vault + "/vault/record"
        self.server.hold(gate)
        slow = self.start("vault", "list", "--client")
        self.wait_for_requests(self.client_vault + "/vault/record", 1, slow)
        renewed = self.server.requests(path=self.client_vault + "/vault/record")[0]["headers"]["authorization"]
        self.assertNotEqual(renewed, "Bearer " + robot["accessToken"])

        result = self.orvane("logout")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.server.release(gate)
        status, _, err = self.finish(slow)
        self.assertEqual((status, err), (0, ""))
        self.assertEqual(self.home.credentials_json(), {"credentials": {}})

    def test_logout_of_all_during_a_slow_run_leaves_no_session(self):
        # The slow run renews its token first, so the logout cannot revoke the token it goes on with.
        robot = self.client_session(1, "app-1", accessTokenExpiresAt="2000-01-01T00:00:00Z")
        self.write_sessions(robot, self.user_session(2), last_active=1)
        gate = "GET " + self.client_vault + "/vault/record"
        self.server.hold(gate)
        slow = self.start("vault", "list", "--client")
        self.wait_for_requests(self.client_vault + "/vault/record", 1, slow)

        result = self.orvane("logout", "--all")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertFalse(os.path.exists(self.home.credentials_path))
        self.server.release(gate)
        status, out, err = self.finish(slow)
        self.assertEqual((status, err), (0, ""))
        self.assertIn("Key", out)
        self.assertEqual(self.home.credentials_json(), {"credentials": {}})


class LockHeldByAnotherRun(OrvaneTestCase):

    def test_the_write_waits_a_few_seconds_then_fails_and_leaves_the_file(self):
        text = ('{"lastActive":1,"credentials":{"1":{"index":1,"uri":"https://a.example",'
                '"clientCredentialsGrant":false,"storeSecret":false},"2":{"index":2,"uri":"https://b.example",'
                '"clientCredentialsGrant":false,"storeSecret":false}}}')
        os.makedirs(self.home.config_dir, mode=0o700)
        self.home.write_credentials(text)
        os.chmod(self.home.credentials_path, 0o600)
        holder = os.open(self.home.config_dir, os.O_RDONLY)
        self.addCleanup(os.close, holder)
        fcntl.flock(holder, fcntl.LOCK_EX)
        started = time.monotonic()
        result = self.orvane("switch", "--index", "2", timeout=30)
        waited = time.monotonic() - started
        self.assertEqual(result.returncode, 1, result)
        self.assertGreaterEqual(waited, 4.5)
        self.assertLess(waited, 20)
        self.assertEqual(result.stderr,
                         "Unhandled failure: RuntimeException:Cannot write the credentials file %s\n"
                         "IOException:%s: another run of the program has held its lock for 5 seconds; nothing was "
                         "written\n" % (self.home.credentials_path, self.home.config_dir))
        self.assertEqual(self.home.credentials_text(), text)
        self.assertEqual(os.listdir(self.home.config_dir), ["credentials.json"])


if __name__ == "__main__":
    unittest.main()
