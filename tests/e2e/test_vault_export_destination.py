"""vault export --file at the edges of what a path can name: the name of a standard descriptor that the caller
closed (the run fills it with the null device at start, so the name must not lead there), and a FIFO whose reader
waits while the export fails before its first byte. Every file here is the test's own; the null device is only
written where a test names it itself."""
import os
import stat
import subprocess
import sys
import time
import unittest

from vault_support import RECORD_1, VaultTestCase, record

HEADER = "name,color,url,username,password,totp,enddate,warningperiod,comment\n"
EXPECTED = (HEADER + "Mail,NONE,,,pw,,,,\n").encode()
# Reads the FIFO named by its argument to the end and prints how many bytes came.
READER = "import sys; print(len(open(sys.argv[1], 'rb').read()))"


def closing(descriptors):
    """A preexec_fn that closes the descriptors in the child before the binary starts."""
    def close():
        for fd in descriptors:
            os.close(fd)
    return close


def waits_for_a_writer(pid):
    """Whether the process waits in the open of a FIFO; where the kernel does not tell, a pause stands in."""
    try:
        with open("/proc/%d/wchan" % pid) as f:
            where = f.read().strip()
    except OSError:
        where = ""
    if where in ("", "0"):
        time.sleep(0.5)
        return True
    return where == "wait_for_partner"


class DestinationTest(VaultTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.seed(self.personal, [record("Mail", RECORD_1)], {RECORD_1: {"password": "pw"}})
        self.export_path = self.personal + "/vault/record/export"
        self.server.clear_requests()

    def run_with_closed(self, descriptors, path):
        """The export into `path` with the given standard descriptors closed; the others are pipes (input empty)."""
        command, environment = self.command_line("vault", "export", "--personal", "--file", path)
        process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   env=environment, preexec_fn=closing(descriptors))
        out, err = process.communicate(b"", timeout=60)
        return process.returncode, out, err.decode()

    def test_the_name_of_a_closed_standard_descriptor_fails_before_the_export_starts(self):
        os.symlink("/dev/stdout", os.path.join(self.home, "to-stdout"))
        os.symlink("/dev/fd", os.path.join(self.home, "fds"))
        cases = [((1,), "/dev/stdout"), ((1,), "/proc/self/fd/1"), ((1,), os.path.join(self.home, "to-stdout")),
                 ((0,), "/dev/stdin"), ((0,), os.path.join(self.home, "fds", "0")), ((0, 1), "/dev/fd/1")]
        for descriptors, path in cases:
            with self.subTest(closed=descriptors, path=path):
                status, out, err = self.run_with_closed(descriptors, path)
                self.assertEqual((status, out), (1, b""))
                self.assertEqual(err, "RuntimeException:{0}: Bad file descriptor\n"
                                      "IOException:{0}: Bad file descriptor\n".format(path))
                self.assertEqual(self.server.requests(), [])

    def test_an_open_standard_descriptor_and_the_null_device_still_take_the_export(self):
        # Standard output a pipe of the test: its name leads to it, as before.
        status, out, err = self.run_with_closed((), "/dev/stdout")
        self.assertEqual((status, out, err), (0, EXPECTED, ""))
        # The null device itself is a device like any other, also while it holds a closed descriptor's number.
        status, out, err = self.run_with_closed((1,), "/dev/null")
        self.assertEqual((status, err), (0, ""))
        self.assertEqual([r["method"] for r in self.server.requests()], ["POST", "GET"] * 2)

    # --- a FIFO whose reader waits while the export fails before its first byte ---------------------------

    def test_a_fifos_waiting_reader_sees_the_end_when_the_export_fails_before_its_first_byte(self):
        fifo = os.path.join(self.home, "fifo")
        os.mkfifo(fifo, 0o644)
        refusals = [("the start refused", lambda: self.server.script(
                        self.export_path, {"status": 403, "json": {"exception": "E", "message": "no"}}, method="POST"),
                     "ProcessingException:Server reported 403 Forbidden: E: no\n"),
                    ("the download refused", lambda: self.export_settings(status=500),
                     "ProcessingException:Server reported 500 Internal Server Error: WebApplicationException: "
                     "Export refused\n")]
        for name, refuse, stderr in refusals:
            with self.subTest(name):
                refuse()
                reader = subprocess.Popen([sys.executable, "-c", READER, fifo], stdout=subprocess.PIPE, text=True)
                self.addCleanup(reader.kill)
                deadline = time.time() + 10
                while not waits_for_a_writer(reader.pid):
                    self.assertIsNone(reader.poll())
                    self.assertLess(time.time(), deadline, "the reader never came to wait")
                    time.sleep(0.01)
                result = self.orvane("vault", "export", "--personal", "--file", fifo)
                self.assertEqual((result.returncode, result.stdout, result.stderr), (1, "", stderr))
                try:
                    read, _ = reader.communicate(timeout=1)
                except subprocess.TimeoutExpired:
                    os.close(os.open(fifo, os.O_WRONLY | os.O_NONBLOCK))  # let it go
                    reader.communicate()
                    self.fail("the reader still waited a second after the run")
                self.assertEqual(read, "0\n")
        # Without a reader the run has nothing to do, and ends as well.
        result = self.orvane("vault", "export", "--personal", "--file", fifo, timeout=10)
        self.assertEqual(result.returncode, 1)
        info = os.lstat(fifo)
        self.assertTrue(stat.S_ISFIFO(info.st_mode))
        self.assertEqual(stat.S_IMODE(info.st_mode), 0o644)


if __name__ == "__main__":
    unittest.main()
