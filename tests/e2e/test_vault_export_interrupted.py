"""vault export --file ended by a signal half-way through the download: the earlier file stays as it was and
nothing else is left beside it, not even a partial copy of the export; a link to nothing keeps naming nothing. The
server holds the download after a few megabytes, and the signal goes out once the run has written a good part of
them."""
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


class HeldExport(VaultTestCase):
    """A signed-in session, an empty directory "out" and an export that the server holds after a few megabytes."""

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.out_dir = os.path.join(self.home, "out")
        os.makedirs(self.out_dir)
        self.target = os.path.join(self.out_dir, "vault.csv")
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

    def held_export(self, path, meanwhile):
        """Runs the export into `path`, calls `meanwhile(process)` once the run has written a good part of what the
        server sends before it holds the download, and returns the run's status, output and error output."""
        command, environment = self.command_line("vault", "export", "--personal", "--file", path)
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   env=environment)
        try:
            deadline = time.time() + 30
            while (self.written_so_far(process.pid) or 0) < HELD_AFTER // 2:
                self.assertIsNone(process.poll(), "the export ended too early")
                self.assertLess(time.time(), deadline, "the export wrote too little")
                time.sleep(0.02)
            meanwhile(process)
            out, err = process.communicate(timeout=60)
        finally:
            if process.poll() is None:
                process.kill()
                process.communicate()
            self.server.release("export download")
        return process.returncode, out, err

    def interrupted_export(self, sig, path=None):
        return self.held_export(path or self.target, lambda process: process.send_signal(sig))


class ExportInterrupted(HeldExport):

    def setUp(self):
        super().setUp()
        with open(self.target, "w") as f:
            f.write("earlier")
        with open(self.home.credentials_path) as f:
            self.credentials_text = f.read()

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


class DanglingLinkInterrupted(HeldExport):
    """A link to a file that does not exist: its end comes into being only with the complete export, by a rename
    that never replaces."""

    def setUp(self):
        super().setUp()
        self.link = os.path.join(self.home, "link.csv")
        os.symlink("out/new.csv", self.link)
        self.end = os.path.join(self.out_dir, "new.csv")

    def test_a_kill_leaves_nothing_at_the_links_end(self):
        status, _, _ = self.interrupted_export(signal.SIGKILL, self.link)
        self.assertEqual(status, -signal.SIGKILL)
        self.assertFalse(os.path.lexists(self.end))
        self.assertEqual(os.readlink(self.link), "out/new.csv")
        if unnamed_files_work(self.out_dir):
            self.assertEqual(os.listdir(self.out_dir), [])

    def test_a_whole_export_through_it_makes_the_end(self):
        self.export_settings(generate_bytes=2_000_000, hold_after=None)
        result = self.orvane("vault", "export", "--personal", "--file", self.link)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        self.assertEqual(os.listdir(self.out_dir), ["new.csv"])
        self.assertEqual(stat.S_IMODE(os.lstat(self.end).st_mode), 0o600)
        self.assertTrue(stat.S_ISREG(os.lstat(self.end).st_mode))
        self.assertGreater(os.path.getsize(self.end), 1_000_000)
        self.assertEqual(os.readlink(self.link), "out/new.csv")

    def test_a_file_that_appears_at_the_end_meanwhile_stays_untouched(self):
        def place_a_file(_):
            with open(self.end, "w") as f:
                f.write("theirs")
            self.server.release("export download")

        status, out, err = self.held_export(self.link, place_a_file)
        self.assertEqual((status, out), (1, b""))
        self.assertEqual(err.decode(),
                         "RuntimeException:{0}: File exists\nIOException:{0}: File exists\n".format(self.end))
        with open(self.end) as f:
            self.assertEqual(f.read(), "theirs")
        self.assertEqual(os.listdir(self.out_dir), ["new.csv"])


if __name__ == "__main__":
    unittest.main()
