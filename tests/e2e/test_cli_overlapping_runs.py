"""Runs that overlap: each one changes the credentials file by just what it did itself, so parallel logins are
all kept and a logout or login during a slower run survives that run's end. The slow run is a request that the
fake server holds back until the other runs have ended, so the order is fixed and no test sleeps to race."""
import json
import os
import subprocess
import sys
import time
import unittest

from fake_server_case import FakeServerTestCase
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

    def start_held(self, gate, path, *words):
        """Starts a run and returns it once the fake server holds it at the gate, its request to path made."""
        self.server.hold(gate)
        slow = self.start(*words)
        self.wait_for_requests(path, 1, slow)
        return slow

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
        slow = self.start_held(gate, self.personal + "/vault/record", "vault", "list", "--personal")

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
        slow = self.start_held(gate, self.client_vault + "/vault/record", "vault", "list", "--client")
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
        slow = self.start_held(gate, self.client_vault + "/vault/record", "vault", "list", "--client")

        result = self.orvane("logout", "--all")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertFalse(os.path.exists(self.home.credentials_path))
        self.server.release(gate)
        status, out, err = self.finish(slow)
        self.assertEqual((status, err), (0, ""))
        self.assertIn("Key", out)
        self.assertEqual(self.home.credentials_json(), {"credentials": {}})


    def test_a_slow_run_that_renewed_its_token_leaves_a_new_sign_in_of_the_same_client_alone(self):
        robot = self.client_session(1, "app-1", accessTokenExpiresAt="2000-01-01T00:00:00Z")
        self.write_sessions(robot, last_active=1)
        gate = "GET " + self.client_vault + "/vault/record"
        slow = self.start_held(gate, self.client_vault + "/vault/record", "vault", "list", "--client")
        renewed = self.server.requests(path=self.client_vault + "/vault/record")[0]["headers"]["authorization"]

        # Logged out and signed in again: the same client under the same index, other tokens.
        for words in (["logout"], self.login_client("app-1")):
            result = self.orvane(*words)
            self.assertEqual((result.returncode, result.stderr), (0, ""), words)
        signed_in = self.home.credentials_json()
        self.assertEqual(list(signed_in["credentials"]), ["1"])
        self.server.release(gate)
        status, out, err = self.finish(slow)
        self.assertEqual((status, err), (0, ""))
        self.assertIn("Key", out)
        self.assertEqual(self.home.credentials_json(), signed_in)
        self.assertNotIn(renewed[len("Bearer "):], self.home.credentials_text())

    def test_a_slow_logout_leaves_a_new_sign_in_under_the_index_it_logged_out(self):
        robot = self.client_session(1, "app-1", accessTokenExpiresAt="2000-01-01T00:00:00Z")
        self.write_sessions(robot, last_active=1)
        gate = "revoke " + robot["accessToken"]
        slow = self.start_held(gate, "/login/oauth2/revoke", "logout", "--index", "1")

        # Meanwhile: a renewal (so that the next logout revokes another token), a logout and a new sign-in.
        for words in (["vault", "list", "--client"], ["logout", "--index", "1"], self.login_client("app-1")):
            result = self.orvane(*words)
            self.assertEqual((result.returncode, result.stderr), (0, ""), words)
        signed_in = self.home.credentials_json()
        self.assertEqual(signed_in["credentials"]["1"]["clientId"], "app-1")
        self.server.release(gate)
        status, out, err = self.finish(slow)
        self.assertEqual((status, out), (1, ""))
        self.assertEqual(err, "Unhandled failure: RuntimeException:Not every session was logged out of the "
                              "credentials file %s\nIllegalStateException:Session 1 was changed by another run "
                              "meanwhile and was not logged out; log out again.\n" % self.home.credentials_path)
        self.assertEqual(self.home.credentials_json(), signed_in)

        # Run again, the logout finds the session as it read it.
        result = self.orvane("logout", "--index", "1")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertEqual(self.home.credentials_json(), {"credentials": {}})


HOLD_LOCK = """
import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDONLY)
fcntl.flock(fd, fcntl.LOCK_EX)
print("held", flush=True)
time.sleep(float(sys.argv[2]))
"""


class LockHeldByAnotherProcess(FakeServerTestCase):

    def hold_lock(self, seconds):
        """Another process (not this program) holds the lock on the configuration directory for a while."""
        os.makedirs(self.home.config_dir, mode=0o700, exist_ok=True)
        holder = subprocess.Popen([sys.executable, "-c", HOLD_LOCK, self.home.config_dir, str(seconds)],
                                  stdout=subprocess.PIPE, text=True)
        self.addCleanup(holder.wait)
        self.addCleanup(holder.kill)
        self.assertEqual(holder.stdout.readline(), "held\n")
        holder.stdout.close()
        return time.monotonic()

    def test_runs_with_nothing_to_write_end_at_once(self):
        text = ('{"lastActive":1,"credentials":{"1":{"index":1,"uri":"https://a.example/",'
                '"clientId":"%s","clientCredentialsGrant":false,"storeSecret":false}}}' % BUILT_IN_CLIENT)
        os.makedirs(self.home.config_dir, mode=0o700)
        self.home.write_credentials(text)
        os.chmod(self.home.credentials_path, 0o600)
        self.hold_lock(10)
        for words in (["status"], ["help"]):
            with self.subTest(words=words):
                started = time.monotonic()
                result = self.orvane(*words, timeout=30)
                self.assertLess(time.monotonic() - started, 1.0)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertTrue(result.stdout)
        self.assertEqual(self.home.credentials_text(), text)

    def test_a_login_waits_for_the_lock_and_stores_its_session(self):
        self.server.add_client("app-1", secret="s-app-1", name="Robot app-1")
        started = self.hold_lock(8)
        result = self.orvane("login", "--uri", self.server.url, "--client-credentials-grant", "--client-id", "app-1",
                             "--client-secret", "s-app-1", timeout=30)
        self.assertGreaterEqual(time.monotonic() - started, 7.5)
        self.assertEqual((result.returncode, result.stdout), (0, ""))
        self.assertEqual(result.stderr, "Waiting for the lock on the configuration directory %s, which another "
                                        "process holds, to write the credentials file\n" % self.home.config_dir)
        data = self.home.credentials_json()
        self.assertEqual(data["lastActive"], 1)
        self.assertEqual(data["credentials"]["1"]["clientId"], "app-1")
        self.assertTrue(data["credentials"]["1"]["accessToken"])


if __name__ == "__main__":
    unittest.main()
