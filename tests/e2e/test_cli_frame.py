"""The run frame as a user meets it: statuses, which stream gets what, run-time properties, signals."""
import os
import shutil
import signal
import subprocess
import unittest

from fake_server_case import FakeServerTestCase
from harness import ORVANE_BIN, OrvaneTestCase, wait_until
from vault_support import RECORD_1, VaultTestCase, record

TOKEN = "/login/oauth2/token"


class StatusesAndStreams(OrvaneTestCase):
    def test_no_words_show_the_general_help_with_status_2(self):
        result = self.orvane()
        self.assertEqual(result.returncode, 2, result)
        self.assertTrue(result.stdout.startswith("Usage: orvane <command>"), result)
        self.assertIn("Calvost Orvane CLI", result.stdout)
        self.assertEqual(result.stderr, "")
        self.assertEqual(self.home.credentials_json(), {"credentials": {}})

    def test_help_words(self):
        general = self.orvane().stdout
        cases = [
            (["help"], general),
            (["help", "vault"], None),
            (["help", "vault", "read"], None),
        ]
        for words, expected in cases:
            result = self.orvane(*words)
            self.assertEqual(result.returncode, 0, result)
            self.assertEqual(result.stderr, "")
            if expected is not None:
                self.assertEqual(result.stdout, expected)
        self.assertIn("Usage: orvane vault <command>", self.orvane("help", "vault").stdout)
        read = self.orvane("help", "vault", "read").stdout
        self.assertTrue(read.startswith("Usage: orvane vault read "), read)
        self.assertIn("--record=<uuid>", read)

    def test_lines_that_name_no_command_show_the_general_help(self):
        general = self.orvane().stdout
        for words in (["HELP", "status"], ["--verbose", "status"], ["frobnicate"]):
            result = self.orvane(*words)
            self.assertEqual((result.returncode, result.stdout, result.stderr), (2, general, ""), words)

    def test_usage_errors(self):
        cases = [
            (["vault"], "help vault"),
            (["vault", "read", "--bogus"], "help vault read"),
            (["status", "--verbose", "--verbose"], "help status"),
            (["switch", "--index", "x"], "help switch"),
            (["vault", "write", "--personal", "--enddate", "31-12-2025"], "help vault write"),
        ]
        for words, help_words in cases:
            result = self.orvane(*words)
            self.assertEqual(result.returncode, 2, result)
            lines = result.stderr.split("\n")
            self.assertEqual(len(lines), 3, result)  # the message, an empty line, and the end
            self.assertNotEqual(lines[0], "")
            self.assertEqual(lines[1:], ["", ""])
            self.assertEqual(result.stdout, self.orvane(*help_words.split()).stdout, words)
            self.assertTrue(self.home.credentials_exist())

    def test_a_failing_command_prints_one_line_per_cause(self):
        result = self.orvane("switch", "--index", "5")
        self.assertEqual(result.returncode, 1, result)
        self.assertEqual(result.stdout, "")
        self.assertEqual(result.stderr, "IllegalArgumentException:Session 5 does not exist.\n")

    def test_server_commands_without_a_session_fail_clearly(self):
        for words in (["query", "accounts"], ["provisioning", "password"]):
            result = self.orvane(*words)
            self.assertEqual(result.returncode, 1, result)
            self.assertEqual(result.stdout, "", words)
            self.assertEqual(result.stderr, "IllegalStateException:Client is not connected, login first\n", words)

    def test_version_first_line(self):
        result = self.orvane("version")
        self.assertEqual(result.returncode, 0, result)
        self.assertTrue(result.stdout.startswith("CLI version: "), result)
        self.assertEqual(len(result.stdout.splitlines()), 1)

    def test_a_closed_standard_output_ends_with_status_1(self):
        read_end, write_end = os.pipe()
        os.close(read_end)
        done = subprocess.run([ORVANE_BIN, "-Duser.home=" + self.home.path, "help"], stdout=write_end,
                              stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
        os.close(write_end)
        self.assertEqual(done.returncode, 1)
        self.assertIn(b"Error generating usage documentation", done.stderr)

    def test_a_full_disk_ends_with_status_1(self):
        if not os.path.exists("/dev/full"):
            self.skipTest("no /dev/full")
        with open("/dev/full", "w") as full:
            done = subprocess.run([ORVANE_BIN, "-Duser.home=" + self.home.path, "status"], stdout=full,
                                  stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.decode(), "IOException:Error writing to standard output\n"
                                               "IOException:No space left on device\n")


class ClosedStandardDescriptors(VaultTestCase):
    def test_a_closed_standard_output_gets_no_file_or_socket_of_the_run(self):
        # Were descriptor 1 free, the connection to the server would take it and the lines would go there.
        self.sign_in(kind="client")
        self.seed(self.client_vault, [record("Mail", RECORD_1)], {RECORD_1: {"password": "pw"}})
        self.server.clear_requests()
        command, environment = self.command_line("vault", "list", "--client")
        done = subprocess.run(["sh", "-c", 'exec "$@" <&- >&-', "sh"] + command, stderr=subprocess.PIPE,
                              env=environment, timeout=60)
        self.assertEqual(done.returncode, 1, done)
        self.assertEqual(done.stderr.decode(), "IOException:Error writing to standard output\n"
                                               "IOException:Bad file descriptor\n")
        (listing,) = self.server.requests()
        self.assertEqual((listing["method"], listing["path"]), ("GET", self.client_vault + "/vault/record"))
        self.assertEqual(self.home.credentials_mode(), 0o600)


    def test_a_closed_standard_input_still_fails_to_read(self):
        # The descriptor is taken, but reading it fails as reading a closed one does: no empty secret is stored.
        self.sign_in()
        self.server.clear_requests()
        command, environment = self.command_line("vault", "write", "--personal", "--name", "Mail", "--password", "-")
        done = subprocess.run(["sh", "-c", 'exec "$@" <&-', "sh"] + command, capture_output=True, env=environment,
                              timeout=60)
        self.assertEqual(done.returncode, 1, done)
        self.assertEqual(done.stdout, b"")
        self.assertIn(b"Bad file descriptor", done.stderr)
        self.assertEqual(self.server.requests(method="POST"), [])

class RunTimeProperties(OrvaneTestCase):
    def test_properties_anywhere_on_the_line_are_taken_out(self):
        config = os.path.join(self.home.path, "elsewhere", "conf")
        done = subprocess.run([ORVANE_BIN, "status", "-Dorvane.config=" + config, "-Duser.home=" + self.home.path],
                              capture_output=True)
        self.assertEqual(done.returncode, 0, done)
        self.assertEqual(done.stdout.decode(), "Status: disconnected\n")
        self.assertTrue(os.path.exists(os.path.join(config, "credentials.json")))
        self.assertFalse(os.path.exists(self.home.config_dir))

    def test_a_dash_d_word_without_equals_stays_a_word(self):
        result = self.orvane("status", "-Dnothing")
        self.assertEqual(result.returncode, 2, result)
        self.assertIn("'-Dnothing'", result.stderr)

    def test_no_environment_variable_decides_the_home(self):
        env = dict(os.environ, HOME="/nonexistent/home", XDG_CONFIG_HOME="/nonexistent/xdg")
        done = subprocess.run([ORVANE_BIN, "-Duser.home=" + self.home.path, "status"], capture_output=True, env=env)
        self.assertEqual(done.returncode, 0, done)
        self.assertTrue(self.home.credentials_exist())

    def test_an_unusable_configuration_directory_fails_the_end_of_the_run(self):
        blocker = os.path.join(self.home.path, "file")
        with open(blocker, "w") as f:
            f.write("x")
        result = self.orvane("status", properties={"orvane.config": os.path.join(blocker, "sub")})
        self.assertEqual(result.returncode, 1, result)
        self.assertEqual(result.stdout, "Status: disconnected\n")
        self.assertIn("Unhandled failure: RuntimeException:Cannot write the credentials file", result.stderr)


class Signals(FakeServerTestCase):
    """The fake server holds back the answer to a sign-in's token request: a moment to send the signal."""

    TEXT = '{"credentials":{}}'

    def blocked_run(self):
        os.makedirs(self.home.config_dir, mode=0o700)
        self.home.write_credentials(self.TEXT)
        os.chmod(self.home.credentials_path, 0o600)
        self.server.add_client("app-1", secret="s-app-1", name="Robot")
        self.server.hold("POST " + TOKEN)
        self.addCleanup(self.server.release, "POST " + TOKEN)
        process = self.start("login", "--uri", self.server.url, "--client-credentials-grant", "--client-id", "app-1",
                             "--client-secret", "s-app-1", stdin=subprocess.PIPE, text=False)
        self.assertTrue(wait_until(lambda: self.server.requests(TOKEN) or process.poll() is not None))
        self.assertIsNone(process.poll(), "the run ended before its token came")
        return process

    def test_hang_up_interrupt_and_terminate_end_the_run_at_once(self):
        for sig in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM):
            with self.subTest(sig=sig):
                self.server.reset()
                if os.path.exists(self.home.config_dir):
                    shutil.rmtree(self.home.config_dir)
                process = self.blocked_run()
                process.send_signal(sig)
                out, err = process.communicate(timeout=10)
                process.stdin.close()
                self.assertEqual(process.returncode, 128 + sig)
                self.assertEqual((out, err), (b"", b""))
                # The sessions were not written: the file is as the run found it.
                self.assertEqual(self.home.credentials_text(), self.TEXT)

    def test_broken_pipe_and_file_size_signals_are_ignored(self):
        process = self.blocked_run()
        process.send_signal(signal.SIGPIPE)
        process.send_signal(signal.SIGXFSZ)
        self.server.release("POST " + TOKEN)
        out, err = process.communicate(timeout=10)
        process.stdin.close()
        self.assertEqual(process.returncode, 0, err)
        self.assertEqual((out, err), (b"", b""))
        self.assertEqual(self.home.credentials_json()["credentials"]["1"]["clientId"], "app-1")


if __name__ == "__main__":
    unittest.main()
