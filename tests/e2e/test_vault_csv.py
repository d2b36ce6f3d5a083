"""vault import and vault export: every row checked before anything is written, progress lines, the export
downloaded from the session's own server without credentials and put in place only when complete."""
import os
import signal
import stat
import subprocess
import threading
import time
import unittest

from harness import wait_until
from vault_support import API, RECORD_1, RECORD_2, VaultTestCase, record, traces

HEADER = "name,color,url,username,password,totp,enddate,warningperiod,comment\n"


class ImportTest(VaultTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.server.clear_requests()

    def import_file(self, text, *words):
        path = os.path.join(self.home, "import.csv")
        with open(path, "w", newline="") as f:
            f.write(text)
        return self.orvane("vault", "import", "--personal", "--file", path, *words)

    def test_header_and_two_rows_with_progress_lines(self):
        result = self.import_file(HEADER + 'Mail,GREEN,https://mail.example,jo,"p,w",,2030-01-31,TWO_WEEKS,\n'
                                           'Bank,,,,,JBSWY3DP,,,"two\nlines"\n', "--verbose")
        self.assertEqual(result.returncode, 0, result.stderr)
        mail, bank = self.records_in(self.personal)
        self.assertEqual(result.stdout, "Line 2/3 (Mail) -> %s\nLine 3/3 (Bank) -> %s\n" % (mail["uuid"], bank["uuid"]))
        secrets = self.vault_state()["secrets"]
        self.assertEqual(secrets[mail["uuid"]], {"password": "p,w"})
        self.assertEqual(secrets[bank["uuid"]], {"totpKey": "JBSWY3DP", "comment": "two\nlines"})
        self.assertEqual((mail["color"], mail["endDate"], mail["warningPeriod"], bank["color"]),
                         ("GREEN", "2030-01-31", "TWO_WEEKS", "NONE"))
        posts = self.server.requests(method="POST")
        self.assertEqual(len(posts), 2)
        self.assertTrue(all(p["headers"]["calvost-vault-session"] == self.vault_session for p in posts))

    def test_without_header_and_without_verbose(self):
        result = self.import_file("a,,,,p,,,,\nb,,,,p,,,,\n")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        self.assertEqual([r["name"] for r in self.records_in(self.personal)], ["a", "b"])
        result = self.import_file("c,,,,p,,,,\r\nd,,,,p,,,,", "--verbose")
        self.assertEqual([line.split(" -> ")[0] for line in result.stdout.splitlines()],
                         ["Line 1/2 (c)", "Line 2/2 (d)"])

    def test_an_empty_file_or_only_a_header_writes_nothing(self):
        for text in ("", HEADER):
            result = self.import_file(text, "--verbose")
            self.assertEqual((result.returncode, result.stdout), (0, ""), result.stderr)
        self.assertEqual(self.server.requests(method="POST"), [])

    def test_a_bad_row_anywhere_writes_nothing_and_shows_no_content(self):
        result = self.import_file(HEADER + "good,,,,hunter2,,,,\n,,,,hunter2,,,,\n")
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertEqual(result.stderr, "RuntimeException:Error reading csv at line 3\n"
                                        "CsvValidationException:Name must be between 1 and 255 characters\n")
        result = self.import_file("n,hunter2,,,p,,,,\n")
        self.assertEqual(result.stderr.splitlines()[0], "RuntimeException:Error reading csv at line 1")
        self.assertNotIn("hunter2", result.stderr)
        result = self.import_file('ok,,,,p,,,,\nn,,,,"hunter2\n')
        self.assertEqual(result.stderr, "RuntimeException:Error reading csv at line 1\n"
                                        "IOException:Malformed CSV at line 2, column 6: a quoted field is not closed "
                                        "(it opens here)\n")
        self.assertEqual(self.server.requests(method="POST"), [])

    def test_a_malformed_end_date_fails_without_the_row_number(self):
        # A year of five digits, or a sign before four, is no strict ISO date either: never read as year 20300.
        for end_date in ("2030-1-31", "2030-02-30", "hunter2", "20300-01-31", "+2030-01-31"):
            result = self.import_file(HEADER + "good,,,,p,,,,\nbad,,,,p,,%s,NEVER,\n" % end_date)
            self.assertEqual((result.returncode, result.stdout), (1, ""))
            self.assertEqual(result.stderr, "DateTimeParseException:The value in column 7 (enddate) is not a date of "
                                            "the form yyyy-MM-dd (such as 2030-01-31).\n")
        self.assertEqual(self.server.requests(method="POST"), [])

    def test_any_readable_file_but_a_directory_is_read_and_standard_input_too(self):
        result = self.orvane("vault", "import", "--personal", "--file", "/dev/stdin", "--verbose",
                             input="a,,,,p,,,,\nb,,,,p,,,,\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual([line.split(" -> ")[0] for line in result.stdout.splitlines()],
                         ["Line 1/2 (a)", "Line 2/2 (b)"])
        self.assertEqual([r["name"] for r in self.records_in(self.personal)], ["a", "b"])
        missing = os.path.join(self.home, "missing.csv")
        for path, reason in ((self.home, "is a directory"), (missing, "is not an existing file")):
            result = self.orvane("vault", "import", "--personal", "--file", path)
            self.assertEqual((result.returncode, result.stderr),
                             (2, "Invalid value for option '--file': '%s' %s\n\n" % (path, reason)))
        self.assertEqual(len(self.server.requests(method="POST")), 2)

    def test_an_endless_input_ends_at_the_limit_and_sends_nothing(self):
        # Reading a device is harmless; only the import's limit ends it.
        result = self.orvane("vault", "import", "--personal", "--file", "/dev/zero", timeout=120)
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertEqual(result.stderr, "RuntimeException:Error reading csv at line 0\n"
                                        "IOException:The CSV file is larger than 256 MiB (268435456 bytes), the most "
                                        "that an import reads; nothing was sent.\n")
        self.assertEqual(self.server.requests(method="POST"), [])

    def test_an_endless_pipe_of_valid_rows_ends_within_the_limit_and_sends_nothing(self):
        # Each row held counts with the record made of it: small rows must not hold many times the limit.
        command, environment = self.command_line("vault", "import", "--personal", "--file", "/dev/stdin")
        stderr_path = os.path.join(self.home, "stderr")
        rows = subprocess.Popen(["yes", "a,,,,p,,,,"], stdout=subprocess.PIPE)
        try:
            with open(stderr_path, "wb") as stderr:
                run = subprocess.Popen(command, stdin=rows.stdout, stdout=subprocess.DEVNULL, stderr=stderr,
                                       env=environment)
            # Its own peak size, whatever other runs of this process took.
            _, status, usage = os.wait4(run.pid, 0)
            run.returncode = os.waitstatus_to_exitcode(status)
        finally:
            rows.kill()
            rows.wait()
            rows.stdout.close()
        self.assertEqual(run.returncode, 1)
        with open(stderr_path) as f:
            lines = f.read().splitlines()
        self.assertRegex(lines[0], r"^RuntimeException:Error reading csv at line \d+$")
        self.assertEqual(lines[1:], ["IOException:The CSV file's rows take more than 256 MiB (268435456 bytes) to "
                                     "hold, each counted with the record made of it, the most that an import holds; "
                                     "nothing was sent."])
        # Some room for the run's own needs and a sanitizer's, far below the many times the limit of before.
        self.assertLess(usage.ru_maxrss * 1024, 2 << 30)
        self.assertEqual(self.server.requests(method="POST"), [])

    def run_measured(self, stdin, *words):
        """Runs the binary with `stdin` as its standard input; returns its status, the lines of its standard error
        and its own peak size (max RSS) in bytes."""
        command, environment = self.command_line(*words)
        stderr_path = os.path.join(self.home, "stderr")
        with open(stderr_path, "wb") as stderr:
            run = subprocess.Popen(command, stdin=stdin, stdout=subprocess.DEVNULL, stderr=stderr, env=environment)
        _, status, usage = os.wait4(run.pid, 0)
        run.returncode = os.waitstatus_to_exitcode(status)
        with open(stderr_path) as f:
            return run.returncode, f.read().splitlines(), usage.ru_maxrss * 1024

    def test_a_row_of_separators_alone_holds_nine_fields_and_sends_nothing(self):
        # A field held per separator took about 64 bytes per byte read: 8 MiB of them took over 500 MB.
        path = os.path.join(self.home, "separators.csv")
        with open(path, "wb") as f:
            f.write(b"," * (8 << 20) + b'"hunter2\n",x\n')
        with open(os.devnull, "rb") as nothing:
            status, lines, peak = self.run_measured(nothing, "vault", "import", "--personal", "--file", path)
        self.assertEqual((status, lines), (1, ["RuntimeException:Error reading csv at line 1",
                                               "CsvValidationException:Invalid number of columns, must be 9"]))
        self.assertLess(peak, 128 << 20)
        # The same row without an end, from a pipe: only the limit ends it.
        with open("/dev/zero", "rb") as zeros:
            separators = subprocess.Popen(["tr", "\\0", ","], stdin=zeros, stdout=subprocess.PIPE)
        try:
            status, lines, peak = self.run_measured(separators.stdout, "vault", "import", "--personal", "--file",
                                                    "/dev/stdin")
        finally:
            separators.kill()
            separators.wait()
            separators.stdout.close()
        self.assertEqual((status, lines), (1, ["RuntimeException:Error reading csv at line 0",
                                               "IOException:The CSV file is larger than 256 MiB (268435456 bytes), "
                                               "the most that an import reads; nothing was sent."]))
        self.assertLess(peak, 128 << 20)
        self.assertEqual(self.server.requests(), [])

    def test_a_server_failure_keeps_the_rows_written_before(self):
        # The fake server refuses a record of that name.
        result = self.import_file("a,,,,p,,,,\nserver-error,,,,p,,,,\nc,,,,p,,,,\n")
        self.assertEqual((result.returncode, result.stderr),
                         (1, "ProcessingException:Server reported 500 Internal Server Error: WebApplicationException: "
                             "refused\n"))
        self.assertEqual([r["name"] for r in self.records_in(self.personal)], ["a"])

    def test_an_answer_without_the_new_record_fails(self):
        self.server.script(self.personal + "/vault/record", {"status": 201, "json": {"items": []}}, method="POST")
        result = self.import_file("a,,,,p,,,,\nb,,,,p,,,,\n")
        self.assertEqual((result.returncode, result.stderr), (1, "NoSuchElementException:null\n"))
        self.assertEqual(len(self.server.requests(method="POST")), 1)


class ExportTest(VaultTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.seed(self.personal, [record("Mail", RECORD_1, url="https://mail.example", username="jo"),
                                  record("Bank", RECORD_2, endDate="2030-01-31", warningPeriod="NEVER")],
                  {RECORD_1: {"password": 'p"w,1'}, RECORD_2: {"comment": "multi\nline"}})
        self.expected = (HEADER + 'Bank,NONE,,,,,2030-01-31,NEVER,"multi\nline"\n'
                         'Mail,NONE,https://mail.example,jo,"p""w,1",,,,\n').encode()
        self.target = os.path.join(self.home, "vault.csv")
        self.server.clear_requests()

    def downloads(self):
        return [r for r in self.server.requests(method="GET") if r["path"].startswith(API + "/vault/download/")]

    def test_to_standard_output_unchanged(self):
        result = self.orvane_bytes("vault", "export", "--personal")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, self.expected, b""))
        start, download = self.server.requests()
        self.assertEqual((start["method"], start["path"], start["query"]),
                         ("POST", self.personal + "/vault/record/export", {"sort": ["asc-name"]}))
        self.assertEqual(start["headers"]["calvost-vault-session"], self.vault_session)
        self.assertEqual(start["body"], "")
        # The download carries nothing of the session: its address is its own authorization.
        self.assertEqual(download["headers"]["accept"], "text/csv")
        for header in ("authorization", "calvost-vault-session"):
            self.assertNotIn(header, download["headers"])

    def test_to_a_file_that_replaces_the_earlier_one(self):
        with open(self.target, "w") as f:
            f.write("earlier")
        result = self.orvane("vault", "export", "--personal", "--file", self.target)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        with open(self.target, "rb") as f:
            self.assertEqual(f.read(), self.expected)
        self.assertEqual(stat.S_IMODE(os.stat(self.target).st_mode), 0o600)
        self.assertEqual(os.listdir(os.path.dirname(self.target)).count("vault.csv"), 1)
        self.assertEqual([n for n in os.listdir(self.home) if n.startswith(".vault.csv")], [])

    def test_a_location_on_another_host_is_fetched_from_the_sessions_server(self):
        self.export_settings(location_host="elsewhere.example:4443")
        result = self.orvane_bytes("vault", "export", "--personal")
        self.assertEqual((result.returncode, result.stdout), (0, self.expected), result.stderr)
        (download,) = self.downloads()
        self.assertEqual(download["raw_query"][:4], "sig=")
        self.assertIn("%2B", download["raw_query"])
        self.export_settings(location="/orvane/rest/v1/vault/download/{ticket}")
        result = self.orvane_bytes("vault", "export", "--personal")
        self.assertEqual((result.returncode, result.stdout), (0, self.expected), result.stderr)
        self.assertEqual(self.downloads()[-1]["raw_query"], "")

    def test_the_download_address_is_not_traced(self):
        result = self.orvane("vault", "export", "--personal", "--verbose", "--file", self.target)
        self.assertEqual(result.returncode, 0, result.stderr)
        (download,) = self.downloads()
        ticket = download["path"].rsplit("/", 1)[1]
        self.assertNotIn(ticket, result.stderr)
        self.assertIn("Start of client request: GET on (the export download)", traces(result.stderr))

    def test_a_refused_export_leaves_the_earlier_file(self):
        with open(self.target, "w") as f:
            f.write("earlier")
        self.server.script(self.personal + "/vault/record/export",
                           {"status": 403, "json": {"exception": "E", "message": "no"}}, method="POST")
        result = self.orvane("vault", "export", "--personal", "--file", self.target)
        self.assertEqual((result.returncode, result.stderr), (1, "ProcessingException:Server reported 403 Forbidden: E: no\n"))
        self.export_settings(status=410)
        result = self.orvane("vault", "export", "--personal", "--file", self.target)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, "ProcessingException:Server reported 410 Gone: WebApplicationException: Export refused\n")
        with open(self.target) as f:
            self.assertEqual(f.read(), "earlier")
        self.assertEqual([n for n in os.listdir(self.home) if n.startswith(".vault.csv")], [])

    def test_a_download_cut_short_leaves_the_earlier_file(self):
        with open(self.target, "w") as f:
            f.write("earlier")
        self.export_settings(generate_bytes=5_000_000, fail_after=1_000_000)
        result = self.orvane("vault", "export", "--personal", "--file", self.target)
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertTrue(result.stderr.startswith("ProcessingException:"), result.stderr)
        with open(self.target) as f:
            self.assertEqual(f.read(), "earlier")
        self.assertEqual([n for n in os.listdir(self.home) if n.startswith(".vault.csv")], [])

    def test_an_export_start_without_a_usable_location_fails_before_any_download(self):
        with open(self.target, "w") as f:
            f.write("earlier")
        cases = [({"status": 200, "body": ""}, "ProcessingException:Server reported 200 OK. Full error is \n"),
                 ({"status": 202, "body": ""},
                  "IllegalStateException:The server accepted the export but did not say where to fetch it.\n"),
                 # The location is the download's own authorization: it is not repeated in the message.
                 ({"status": 202, "body": "", "headers": {"Location": "/dl/a b?ticket=t0ps3cret"}},
                  "IllegalArgumentException:The server's export location is not a valid URI.\n")]
        for answer, stderr in cases:
            self.server.script(self.personal + "/vault/record/export", answer, method="POST")
            result = self.orvane("vault", "export", "--personal", "--file", self.target)
            self.assertEqual((result.returncode, result.stdout, result.stderr), (1, "", stderr))
        self.assertEqual(self.downloads(), [])
        with open(self.target) as f:
            self.assertEqual(f.read(), "earlier")

    def test_standard_output_closed_early_stops_the_download(self):
        self.export_settings(generate_bytes=20_000_000)
        command, environment = self.command_line("vault", "export", "--personal")
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   env=environment)
        try:
            self.assertEqual(len(process.stdout.read(1000)), 1000)
            process.stdout.close()
            stderr = process.stderr.read().decode()
            returncode = process.wait(timeout=120)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
            process.stderr.close()
        self.assertEqual((returncode, stderr), (1, "RuntimeException:Error writing to standard output\n"
                                                   "IOException:Error writing to standard output\n"))

    # --- what the path leads to: every file here is the test's own, never a system device ---------------

    def test_a_link_to_a_file_stays_a_link_and_the_file_gets_the_export(self):
        data = os.path.join(self.home, "data")
        os.makedirs(data)
        real = os.path.join(data, "real.csv")
        with open(real, "w") as f:
            f.write("earlier")
        os.symlink("data/real.csv", self.target)
        result = self.orvane("vault", "export", "--personal", "--file", self.target)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        self.assertEqual(os.readlink(self.target), "data/real.csv")
        with open(real, "rb") as f:
            self.assertEqual(f.read(), self.expected)
        self.assertEqual(stat.S_IMODE(os.stat(real).st_mode), 0o600)
        # The temporary file went beside the file, and is gone.
        self.assertEqual(os.listdir(data), ["real.csv"])
        self.assertEqual([n for n in os.listdir(self.home) if n.startswith(".")], [".orvane"])

    def test_a_link_to_nothing_gets_the_file_it_names_and_nothing_after_a_failure(self):
        data = os.path.join(self.home, "data")
        os.makedirs(data)
        os.symlink(os.path.join(data, "new.csv"), self.target)
        self.export_settings(generate_bytes=5_000_000, fail_after=1_000_000)
        result = self.orvane("vault", "export", "--personal", "--file", self.target)
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertTrue(result.stderr.startswith("ProcessingException:"), result.stderr)
        self.assertEqual(os.listdir(data), [])
        self.assertTrue(os.path.islink(self.target))
        self.export_settings(generate_bytes=None, fail_after=None)
        result = self.orvane("vault", "export", "--personal", "--file", self.target)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        with open(os.path.join(data, "new.csv"), "rb") as f:
            self.assertEqual(f.read(), self.expected)
        self.assertEqual(os.readlink(self.target), os.path.join(data, "new.csv"))

    def test_a_fifo_is_written_directly_once_a_reader_comes(self):
        fifo = os.path.join(self.home, "fifo")
        os.mkfifo(fifo, 0o644)
        process = self.start("vault", "export", "--personal", "--file", fifo, text=False)
        # The run waits for its reader, as a plain open does; the reader comes later.
        time.sleep(0.2)
        self.assertIsNone(process.poll())
        received = []

        def read():
            with open(fifo, "rb") as f:
                received.append(f.read())

        reader = threading.Thread(target=read)
        reader.start()
        out, err = process.communicate(timeout=60)
        if reader.is_alive():  # the run never opened the FIFO: let the reader go
            os.close(os.open(fifo, os.O_WRONLY | os.O_NONBLOCK))
        reader.join()
        self.assertEqual((process.returncode, out, err), (0, b"", b""))
        self.assertEqual(received, [self.expected])
        info = os.lstat(fifo)
        self.assertTrue(stat.S_ISFIFO(info.st_mode))
        self.assertEqual(stat.S_IMODE(info.st_mode), 0o644)
        self.assertEqual([n for n in os.listdir(self.home) if n.startswith(".")], [".orvane"])

    def test_a_run_waiting_for_a_fifos_reader_ends_by_a_signal_and_the_fifo_stays(self):
        fifo = os.path.join(self.home, "fifo")
        os.mkfifo(fifo, 0o644)
        before = sorted(os.listdir(self.home))
        process = self.start("vault", "export", "--personal", "--file", fifo, text=False)
        self.assertTrue(wait_until(lambda: self.downloads()), "the download never started")
        time.sleep(0.2)
        self.assertIsNone(process.poll())
        process.send_signal(signal.SIGTERM)
        out, err = process.communicate(timeout=30)
        self.assertEqual((process.returncode, out, err), (128 + signal.SIGTERM, b"", b""))
        self.assertTrue(stat.S_ISFIFO(os.lstat(fifo).st_mode))
        self.assertEqual(sorted(os.listdir(self.home)), before)

    def run_into_pipe(self, keep_reading=True):
        """An export to /proc/self/fd/N, N the write end of the test's own pipe; the read end here."""
        read_end, write_end = os.pipe()
        command, environment = self.command_line("vault", "export", "--personal", "--file",
                                                 "/proc/self/fd/%d" % write_end)
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   env=environment, pass_fds=(write_end,))
        os.close(write_end)
        try:
            with os.fdopen(read_end, "rb") as reader:
                received = reader.read() if keep_reading else reader.read(1000)
            out, err = process.communicate(timeout=60)
        finally:
            if process.poll() is None:
                process.kill()
                process.communicate()
        return process.returncode, out, err.decode(), received, write_end

    def test_a_pipe_through_proc_self_fd_gets_the_bytes(self):
        status, out, err, received, _ = self.run_into_pipe()
        self.assertEqual((status, out, err), (0, b"", ""))
        self.assertEqual(received, self.expected)

    def test_a_pipe_whose_reader_leaves_midway_fails_the_run(self):
        self.export_settings(generate_bytes=20_000_000)
        status, out, err, received, fd = self.run_into_pipe(keep_reading=False)
        self.assertEqual(len(received), 1000)
        self.assertEqual((status, out), (1, b""))
        self.assertEqual(err, "RuntimeException:/proc/self/fd/{0}: Broken pipe\n"
                              "IOException:/proc/self/fd/{0}: Broken pipe\n".format(fd))

    def test_the_options_check_follows_links(self):
        os.makedirs(os.path.join(self.home, "dir"))
        os.symlink("dir", os.path.join(self.home, "to-dir"))
        os.symlink("missing/new.csv", os.path.join(self.home, "to-nowhere"))
        cases = [("dir", "is a directory"), ("to-dir", "is a directory"),
                 ("to-nowhere", "cannot be created: its directory does not exist")]
        for name, reason in cases:
            path = os.path.join(self.home, name)
            result = self.orvane("vault", "export", "--personal", "--file", path)
            self.assertEqual((result.returncode, result.stderr),
                             (2, "Invalid value for option '--file': '%s' %s\n\n" % (path, reason)))
        result = self.orvane("vault", "export", "--personal", "--file", "")
        self.assertEqual((result.returncode, result.stderr),
                         (2, "Invalid value for option '--file': '' names no file\n\n"))
        self.assertEqual(self.downloads(), [])

    def test_export_start_retries_once_after_a_new_sign_in(self):
        self.sign_in(kind="client")
        self.seed(self.client_vault, [record("Key", RECORD_1)], {RECORD_1: {"password": "pw"}})
        self.server.script(self.client_vault + "/vault/record/export",
                           {"status": 401, "json": {"exception": "E", "message": "M",
                                                    "applicationError": "USERNAME_PASSWORD_LOGIN_REQUIRED"}},
                           method="POST")
        self.server.clear_requests()
        result = self.orvane_bytes("vault", "export", "--client")
        self.assertEqual((result.returncode, result.stdout), (0, (HEADER + "Key,NONE,,,pw,,,,\n").encode()), result.stderr)
        self.assertEqual(len(self.server.requests(path="/login/oauth2/token")), 1)


if __name__ == "__main__":
    unittest.main()
