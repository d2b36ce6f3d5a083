"""Shared helpers for end-to-end tests of the orvane binary: a temporary home directory per test, a run of the
binary with -Duser.home pointing at it, and the credentials file with its mode.

    class MyTest(OrvaneTestCase):
        def test_status(self):
            result = self.orvane("status")
            self.assertEqual(result.status, 0)
            self.assertEqual(self.home.credentials_json(), {"credentials": {}})
"""
import json
import os
import shutil
import signal
import stat
import subprocess
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ORVANE_BIN = os.environ.get("ORVANE_BIN", os.path.join(HERE, "..", "..", "build", "orvane"))


class Result:
    def __init__(self, status, stdout, stderr):
        self.status = status
        self.stdout = stdout
        self.stderr = stderr

    def __repr__(self):
        return "status %r\n--- stdout\n%s--- stderr\n%s" % (self.status, self.stdout, self.stderr)


class Home:
    """A throwaway home directory with the configuration directory ".orvane" inside it."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="orvane-e2e-")
        self.config_dir = os.path.join(self.path, ".orvane")
        self.credentials_path = os.path.join(self.config_dir, "credentials.json")

    def cleanup(self):
        shutil.rmtree(self.path, ignore_errors=True)

    def write_credentials(self, content):
        """Stores a credentials file: a dict or list is written as JSON, a str as it is."""
        os.makedirs(self.config_dir, exist_ok=True)
        with open(self.credentials_path, "w") as f:
            f.write(content if isinstance(content, str) else json.dumps(content))

    def credentials_text(self):
        with open(self.credentials_path) as f:
            return f.read()

    def credentials_json(self):
        return json.loads(self.credentials_text())

    def credentials_exist(self):
        return os.path.exists(self.credentials_path)

    def credentials_mode(self):
        return stat.S_IMODE(os.stat(self.credentials_path).st_mode)

    def config_dir_mode(self):
        return stat.S_IMODE(os.stat(self.config_dir).st_mode)


def command_line(home, words, properties=None):
    props = {"user.home": home.path}
    props.update(properties or {})
    return [ORVANE_BIN] + ["-D%s=%s" % kv for kv in props.items() if kv[1] is not None] + list(words)


def run(home, *words, stdin="", properties=None, timeout=60):
    """Runs the binary to its end and returns its status and both streams as text."""
    done = subprocess.run(command_line(home, words, properties), input=stdin.encode(), capture_output=True,
                          timeout=timeout)
    return Result(done.returncode, done.stdout.decode(), done.stderr.decode())


def start(home, *words, properties=None):
    """Starts the binary without waiting; the caller talks to it and waits."""
    return subprocess.Popen(command_line(home, words, properties), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE)


def wait_until(predicate, timeout=10.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if predicate():
            return True
        time.sleep(0.01)
    return False


class OrvaneTestCase(unittest.TestCase):
    """Gives every test a fresh home directory and an `orvane` method that runs the binary in it."""

    def setUp(self):
        self.home = Home()
        self.addCleanup(self.home.cleanup)

    def orvane(self, *words, stdin="", properties=None, timeout=60):
        return run(self.home, *words, stdin=stdin, properties=properties, timeout=timeout)


__all__ = ["ORVANE_BIN", "Home", "OrvaneTestCase", "Result", "run", "start", "wait_until", "signal"]
