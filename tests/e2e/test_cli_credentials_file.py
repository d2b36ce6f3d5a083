"""The credentials file and its directory as runs find them: every unreadable file kept under a name of its
own, a directory in the file's place or a directory other users could change refused without touching it, the
directory made owner-only whatever the umask, and session numbers that never overflow."""
import json
import os
import stat
import subprocess
import unittest

from fake_server_case import FakeServerTestCase
from harness import OrvaneTestCase

MOST = 2147483647


class UnreadableFiles(OrvaneTestCase):

    def test_every_unreadable_file_is_kept_and_none_replaces_an_earlier_copy(self):
        kept = []
        for n, name in enumerate([".corrupt", ".corrupt.1", ".corrupt.2"]):
            broken = '{"credentials":{"1":{"index":1,"accessToken":"only-copy-%d","unknownMember":1}}}' % n
            self.home.write_credentials(broken)
            os.chmod(self.home.credentials_path, 0o644)
            result = self.orvane("status")
            copy = self.home.credentials_path + name
            self.assertEqual((result.returncode, result.stdout), (0, "Status: disconnected\n"))
            self.assertEqual(result.stderr, "The credentials file %s could not be read; it was kept as %s\n"
                             % (self.home.credentials_path, copy))
            kept.append((copy, broken))
        for copy, broken in kept:
            with open(copy) as f:
                self.assertEqual(f.read(), broken)
            self.assertEqual(stat.S_IMODE(os.stat(copy).st_mode), 0o600)
        self.assertEqual(self.home.credentials_text(), '{"credentials":{}}')
        self.assertEqual(sorted(os.listdir(self.home.config_dir)),
                         ["credentials.json", "credentials.json.corrupt", "credentials.json.corrupt.1",
                          "credentials.json.corrupt.2"])

    def test_a_fifo_in_the_files_place_is_not_waited_for_and_is_kept(self):
        os.makedirs(self.home.config_dir, mode=0o700)
        fifo = os.path.join(self.home.path, "fifo")
        os.mkfifo(fifo)
        os.symlink(fifo, self.home.credentials_path)
        result = self.orvane("status", timeout=10)
        kept = self.home.credentials_path + ".corrupt"
        self.assertEqual((result.returncode, result.stdout), (0, "Status: disconnected\n"))
        self.assertEqual(result.stderr, "The credentials file %s could not be read; it was kept as %s\n"
                         % (self.home.credentials_path, kept))
        self.assertEqual(os.readlink(kept), fifo)
        self.assertEqual(self.home.credentials_text(), '{"credentials":{}}')


class RefusedPlaces(OrvaneTestCase):

    def listing(self):
        found = {}
        for root, dirs, files in os.walk(self.home.config_dir):
            for name in dirs + files:
                path = os.path.join(root, name)
                found[os.path.relpath(path, self.home.config_dir)] = stat.S_IMODE(os.lstat(path).st_mode)
        return found

    def test_a_directory_in_the_files_place_fails_the_run_and_is_left_alone(self):
        os.makedirs(os.path.join(self.home.credentials_path, "inside"))
        os.chmod(self.home.config_dir, 0o700)
        os.chmod(self.home.credentials_path, 0o755)
        before = self.listing()
        for words in (["status"], ["logout", "--all"], ["help"]):
            with self.subTest(words=words):
                result = self.orvane(*words)
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertEqual(result.stderr,
                                 "Unhandled failure: IllegalStateException:The credentials file %s is a directory; "
                                 "nothing was read or written. Move it out of the way.\n" % self.home.credentials_path)
                self.assertEqual(self.listing(), before)

    def test_a_directory_others_can_change_is_refused_and_never_chmod_ed(self):
        cases = [(0o770, None, "can be written by other users; it is not used. Make it writable by its owner only."),
                 (0o1777, None, "can be written by other users; it is not used. Make it writable by its owner only."),
                 (0o700, 65534, "belongs to another user; it is not used.")]
        for mode, owner, reason in cases:
            with self.subTest(mode=oct(mode), owner=owner):
                if owner is not None and os.geteuid() != 0:
                    self.skipTest("only the superuser can give the directory to another user")
                self.home.write_credentials('{"credentials":{}}')
                if owner is not None:
                    os.chown(self.home.config_dir, owner, owner)
                os.chmod(self.home.config_dir, mode)
                result = self.orvane("status")
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertEqual(result.stderr, "Unhandled failure: IllegalStateException:The configuration directory "
                                                "%s %s\n" % (self.home.config_dir, reason))
                self.assertEqual(self.home.config_dir_mode(), mode)
                self.assertEqual(os.listdir(self.home.config_dir), ["credentials.json"])
                self.assertEqual(self.home.credentials_text(), '{"credentials":{}}')
                os.chown(self.home.config_dir, os.geteuid(), os.getegid())
                os.chmod(self.home.config_dir, 0o700)

    def test_a_link_to_an_owner_only_directory_is_followed(self):
        real = os.path.join(self.home.path, "real")
        os.makedirs(real, mode=0o700)
        os.symlink(real, self.home.config_dir)
        result = self.orvane("status")
        self.assertEqual(result.returncode, 0, result)
        self.assertTrue(os.path.exists(os.path.join(real, "credentials.json")))


class SessionKeys(OrvaneTestCase):

    def test_every_session_is_written_under_its_index_once(self):
        def session(index, uri):
            return {"index": index, "uri": uri, "clientCredentialsGrant": False, "storeSecret": False}
        cases = [
            ({"lastActive": 5, "credentials": {"5": session(2, "https://a.example")}},
             {"lastActive": 2, "credentials": {"2": session(2, "https://a.example")}}),
            # Two sessions of one index, the one under the other key active: it gets a new index.
            ({"lastActive": 5,
              "credentials": {"2": session(2, "https://a.example"), "5": session(2, "https://b.example")}},
             {"lastActive": 6,
              "credentials": {"2": session(2, "https://a.example"), "6": session(6, "https://b.example")}}),
        ]
        for before, after in cases:
            with self.subTest(before=before):
                self.home.write_credentials(json.dumps(before))
                for _ in range(2):  # and the next run finds nothing to change
                    result = self.orvane("status")
                    self.assertEqual((result.returncode, result.stderr), (0, ""))
                    self.assertEqual(self.home.credentials_json(), after)


class LeftoverCopies(OrvaneTestCase):

    def test_a_run_that_writes_removes_the_copy_a_killed_run_left_and_nothing_else(self):
        os.makedirs(self.home.config_dir, mode=0o700)
        leftover = os.path.join(self.home.config_dir, ".credentials.json.being-written-Ab3dE9")
        backup = os.path.join(self.home.config_dir, ".credentials.json.backup")
        for path in (leftover, backup):
            with open(path, "w") as f:
                f.write('{"credentials":{"1":{"index":1,"accessToken":"a-token"}}}')
        session = {"index": 2, "uri": "https://a.example", "clientCredentialsGrant": False, "storeSecret": False}
        for key, leftover_kept in (("2", True), ("5", False)):  # a run with nothing to write, then one that moves
            with self.subTest(key=key):
                self.home.write_credentials(json.dumps({"credentials": {key: session}}, separators=(",", ":")))
                os.chmod(self.home.credentials_path, 0o600)
                result = self.orvane("status")
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertEqual(os.path.exists(leftover), leftover_kept)
                self.assertTrue(os.path.exists(backup))
        self.assertEqual(self.home.credentials_json(), {"credentials": {"2": session}})


class SessionsOfOneIndex(FakeServerTestCase):
    """A file edited by hand holds two sessions of index 2, the one under key 5 active: the one under key 2 keeps
    the index and the other one becomes 6 (or 2 once that is free), so `logout` and `switch` act on one session,
    the one the file holds under the index the user gave."""

    def write(self, order, last_active):
        def session(client_id, token):
            return {"index": 2, "uri": self.server.url, "clientId": client_id, "clientCredentialsGrant": False, "storeSecret": False,
                    "accessToken": token, "accessTokenExpiresAt": "2030-01-01T00:00:00Z"}
        sessions = {"2": session("c-a", "token-a"), "5": session("c-b", "token-b")}
        os.makedirs(self.home.config_dir, mode=0o700, exist_ok=True)
        text = json.dumps({"lastActive": last_active, "credentials": {k: sessions[k] for k in order}})
        self.home.write_credentials(text)
        self.server.clear_requests()

    def revoked(self):
        return [r["form"]["token"] for r in self.server.requests("/login/oauth2/revoke")]

    def stored(self):
        data = self.home.credentials_json()
        return data.get("lastActive"), {k: s["accessToken"] for k, s in data["credentials"].items()}

    def test_logout_and_switch_act_on_one_session(self):
        cases = [
            # words, the file's order of keys, the active key, the tokens revoked, what stays
            (["logout", "--index", "2"], ["2", "5"], 5, [["token-a"]], (2, {"2": "token-b"})),
            (["logout", "--index", "2"], ["5", "2"], 5, [["token-a"]], (2, {"2": "token-b"})),
            (["logout"], ["2", "5"], 5, [["token-b"]], (None, {"2": "token-a"})),
            (["logout", "--index", "6"], ["2", "5"], 5, [], (6, {"2": "token-a", "6": "token-b"})),
            (["switch", "--index", "2"], ["5", "2"], 5, [], (2, {"2": "token-a", "6": "token-b"})),
        ]
        for words, order, active, revoked, stays in cases:
            with self.subTest(words=words, order=order):
                self.write(order, active)
                result = self.orvane(*words)
                self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
                self.assertEqual(self.revoked(), revoked)
                self.assertEqual(self.stored(), stays)


class Umask(OrvaneTestCase):

    def test_the_directory_and_file_are_owner_only_and_usable_whatever_the_umask(self):
        config = os.path.join(self.home.path, "a", "b")
        command, environment = self.command_line("status", properties={"orvane.config": config})
        done = subprocess.run(command, env=environment, capture_output=True, timeout=60,
                              preexec_fn=lambda: os.umask(0o777))
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        self.assertEqual(done.stdout, b"Status: disconnected\n")
        for path in (os.path.join(self.home.path, "a"), config):
            self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), 0o700, path)
        credentials = os.path.join(config, "credentials.json")
        self.assertEqual(stat.S_IMODE(os.stat(credentials).st_mode), 0o600)
        with open(credentials) as f:
            self.assertEqual(f.read(), '{"credentials":{}}')


class SessionNumbers(FakeServerTestCase):

    def test_a_new_session_after_the_highest_possible_index_takes_the_lowest_free_one(self):
        self.server.add_client("app-1", secret="s1", name="Robot")
        os.makedirs(os.path.join(self.home, ".orvane"), mode=0o700)
        stored = {"index": MOST, "uri": "https://other.example", "clientCredentialsGrant": False,
                  "storeSecret": False}
        with open(self.home.credentials_path, "w") as f:
            json.dump({"lastActive": MOST, "credentials": {str(MOST): stored}}, f)
        result = self.orvane("login", "--uri", self.server.url, "--client-credentials-grant", "--client-id", "app-1",
                             "--client-secret", "s1")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        data = self.home.credentials_json()
        self.assertEqual(list(data["credentials"]), [str(MOST), "1"])
        self.assertEqual(data["credentials"]["1"]["index"], 1)
        self.assertEqual(data["credentials"]["1"]["clientId"], "app-1")
        self.assertEqual(data["credentials"][str(MOST)], stored)
        self.assertEqual(data["lastActive"], 1)
        self.assertIn("Session #1 (active)", self.orvane("status").stdout)


if __name__ == "__main__":
    unittest.main()
