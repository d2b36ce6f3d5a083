"""status, switch and logout over a stored credentials file, and the file itself as the next run finds it."""
import os
import stat
import unittest

from harness import OrvaneTestCase



def session(index, **members):
    s = {"index": index, "uri": "https://orvane.example.com"}
    s.update(members)
    return s


class CredentialsFile(OrvaneTestCase):
    def test_first_run_creates_an_owner_only_directory_and_file(self):
        result = self.orvane("help")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(self.home.config_dir_mode(), 0o700)
        self.assertEqual(self.home.credentials_mode(), 0o600)
        self.assertEqual(self.home.credentials_text(), '{"credentials":{}}')

    def test_members_are_written_in_order_without_absent_ones(self):
        self.home.write_credentials(
            '{"credentials":{"1":{"vaultSession":"v","accessTokenExpiresAt":"2026-01-01T00:00:00.000Z",'
            '"username":"ann","index":1,"uri":"https://a.example","storeSecret":true,"clientSecret":"s"}},'
            '"lastActive":1}')
        result = self.orvane("status")
        self.assertEqual(result.returncode, 0, result)
        self.assertEqual(self.home.credentials_text(),
                         '{"lastActive":1,"credentials":{"1":{"index":1,"uri":"https://a.example",'
                         '"clientSecret":"s","clientCredentialsGrant":false,"storeSecret":true,"username":"ann",'
                         '"accessTokenExpiresAt":"2026-01-01T00:00:00Z","vaultSession":"v"}}}')

    def test_an_unreadable_file_is_kept_aside_with_one_line(self):
        broken = '{"credentials":{"1":{"index":1,"accessToken":"precious","unknownMember":1}}}'
        self.home.write_credentials(broken)
        os.chmod(self.home.credentials_path, 0o644)
        result = self.orvane("status")
        self.assertEqual(result.returncode, 0, result)
        self.assertEqual(result.stdout, "Status: disconnected\n")
        kept = self.home.credentials_path + ".corrupt"
        self.assertEqual(result.stderr, "The credentials file %s could not be read; it was kept as %s\n"
                         % (self.home.credentials_path, kept))
        with open(kept) as f:
            self.assertEqual(f.read(), broken)
        self.assertEqual(stat.S_IMODE(os.stat(kept).st_mode), 0o600)
        self.assertEqual(self.home.credentials_text(), '{"credentials":{}}')
        self.assertEqual(self.home.credentials_mode(), 0o600)

    def test_an_existing_directory_keeps_its_mode(self):
        os.makedirs(self.home.config_dir, mode=0o755)
        os.chmod(self.home.config_dir, 0o755)
        self.orvane("status")
        self.assertEqual(self.home.config_dir_mode(), 0o755)
        self.assertEqual(self.home.credentials_mode(), 0o600)


class SessionCommands(OrvaneTestCase):
    def store(self, *sessions, last_active=None):
        data = {"credentials": {str(s["index"]): s for s in sessions}}
        if last_active is not None:
            data["lastActive"] = last_active
        self.home.write_credentials(data)

    def test_status_lists_sessions_by_index_and_marks_the_active_one(self):
        self.store(session(3, clientId="app", clientCredentialsGrant=True, username="robot"),
                   session(1, clientId="custom", username="ann", accessToken="t",
                           accessTokenExpiresAt="2000-01-01T00:00:00Z"),
                   last_active=3)
        result = self.orvane("status")
        self.assertEqual(result.returncode, 0, result)
        self.assertEqual(result.stdout,
                         "Session #1\n"
                         "Status: connected to https://orvane.example.com\n"
                         "  Type: user authenticated on custom CLI client\n"
                         "  Client ID: custom\n"
                         "  Client Secret: not stored\n"
                         "  User logged in: ann\n"
                         "  Access token: expired\n"
                         "  Vault: not available\n"
                         "\n"
                         "Session #3 (active)\n"
                         "Status: connected to https://orvane.example.com\n"
                         "  Type: client credentials grant\n"
                         "  Client ID: app\n"
                         "  Client Secret: not stored\n"
                         "  Access token: not available\n"
                         "  Vault: not available\n")

    def test_switch_makes_another_session_active_for_the_next_run(self):
        self.store(session(1), session(2), last_active=1)
        self.assertEqual(self.orvane("switch", "--index=2").returncode, 0)
        self.assertEqual(self.home.credentials_json()["lastActive"], 2)
        self.assertIn("Session #2 (active)", self.orvane("status").stdout)

    def test_switch_to_a_missing_session(self):
        self.store(session(1), last_active=1)
        result = self.orvane("switch", "--index", "4")
        self.assertEqual((result.returncode, result.stderr),
                         (1, "IllegalArgumentException:Session 4 does not exist.\n"))
        self.assertEqual(self.home.credentials_json()["lastActive"], 1)

    def test_logout_of_the_active_session_then_of_none(self):
        self.store(session(1), session(2), last_active=2)
        result = self.orvane("logout")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        data = self.home.credentials_json()
        self.assertNotIn("lastActive", data)
        self.assertEqual(list(data["credentials"]), ["1"])
        result = self.orvane("logout")
        self.assertEqual((result.returncode, result.stderr),
                         (1, "IllegalArgumentException:No active session to logout.\n"))

    def test_logout_all_deletes_the_file(self):
        self.store(session(1), session(2), last_active=2)
        result = self.orvane("logout", "--all", "--index", "1", "--all")
        self.assertEqual(result.returncode, 0, result)
        self.assertFalse(self.home.credentials_exist())
        self.assertEqual(self.orvane("status").stdout, "Status: disconnected\n")
        self.assertEqual(self.home.credentials_text(), '{"credentials":{}}')


if __name__ == "__main__":
    unittest.main()
