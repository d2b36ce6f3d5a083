"""vault export --file ended by a signal half-way through the download: the earlier file stays as it was and
nothing else is left beside it, not even a partial copy of the export. The server holds the download after a
few megabytes, and the signal goes out once the run has written a good part of them."""
import os
import signal
import stat
import subprocess
import time
import unittest

from vault_support import VaultTestCase

HELD_AFTER = 4_000_000


def unnamed_files_work(directory):
    try:
        fd = os.open(directory, os.O_TMPFILE | os.O_WRONLY, 0o600)
    except OSError:
        return False
    os.close(fd)
    return True


class ExportInterrupted(VaultTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.out_dir = os.path.join(self.home, "out")
        os.makedirs(self.out_dir)
        self.target = os.path.join(self.out_dir, "vault.csv")
        with open(self.target, "w") as f:
            f.write("earlier")
        with open(self.home.credentials_path) as f:
            self.credentials_text = f.read()
        self.export_settings(generate_bytes=40_000_000, hold_after=HELD_AFTER)
        self.server.hold("export download")

    def written_so_far(self, pid):
        """Bytes in the run's open file in the target's directory (named or not), or None while it has none."""
        fd_dir = "/proc/%d/fd" % pid
        try:
            for fd in os.listdir(fd_dir):
                try:
                    if os.readlink(os.path.join(fd_dir, fd)).startswith(self.out_dir + "/"):
                        return os.stat(os.path.join(fd_dir, fd)).st_size
                except OSError:
                    continue
        except OSError:
            pass
        return None

    def interrupted_export(self, sig):
        command, environment = self.command_line("vault", "export", "--personal", "--file", self.target)
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   env=environment)
        try:
            deadline = time.time() + 30
            while (self.written_so_far(process.pid) or 0) < HELD_AFTER // 2:
                self.assertIsNone(process.poll(), "the export ended before the signal")
                self.assertLess(time.time(), deadline, "the export wrote too little")
                time.sleep(0.02)
            process.send_signal(sig)
            out, err = process.communicate(timeout=30)
        finally:
            if process.poll() is None:
                process.kill()
                process.communicate()
            self.server.release("export download")
        return process.returncode, out, err

    def assert_left_as_it_was(self):
        self.assertEqual(os.listdir(self.out_dir), ["vault.csv"])
        with open(self.target) as f:
            self.assertEqual(f.read(), "earlier")
        # The sessions were not written either, and no temporary file of theirs is left.
        self.assertEqual(os.listdir(os.path.join(self.home, ".orvane")), ["credentials.json"])
        with open(self.home.credentials_path) as f:
            self.assertEqual(f.read(), self.credentials_text)

    def test_each_handled_signal_ends_the_run_and_leaves_only_the_earlier_file(self):
        for sig in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal=sig.name):
                self.server.hold("export download")
                status, out, err = self.interrupted_export(sig)
                self.assertEqual((status, out, err), (128 + sig, b"", b""))
                self.assert_left_as_it_was()

    def test_even_a_kill_leaves_no_partial_copy_where_the_file_system_has_unnamed_files(self):
        if not unnamed_files_work(self.out_dir):
            self.skipTest("the file system of the test directory has no unnamed files")
        status, _, _ = self.interrupted_export(signal.SIGKILL)
        self.assertEqual(status, -signal.SIGKILL)
        self.assert_left_as_it_was()

    def test_the_export_still_replaces_the_file_when_it_completes(self):
        self.export_settings(generate_bytes=2_000_000, hold_after=None)
        result = self.orvane("vault", "export", "--personal", "--file", self.target)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertEqual(os.listdir(self.out_dir), ["vault.csv"])
        self.assertEqual(stat.S_IMODE(os.stat(self.target).st_mode), 0o600)
        self.assertGreater(os.path.getsize(self.target), 1_000_000)


if __name__ == "__main__":
    unittest.main()
