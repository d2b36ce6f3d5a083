"""The base of every end-to-end test of the orvane binary: a fresh temporary home directory per test, runs of the
binary with -Duser.home pointing at it, and one result type for every run.

    class MyTest(OrvaneTestCase):
        def test_status(self):
            result = self.orvane("status")
            self.assertEqual(result.returncode, 0, result)
            self.assertEqual(self.home.credentials_json(), {"credentials": {}})

A subclass changes what every run gets through `properties()` (the -D options) and `environment()`.
"""
import json
import os
import shutil
import stat
import subprocess
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ORVANE_BIN = os.environ.get("ORVANE_BIN", os.path.join(HERE, "..", "..", "build", "orvane"))


class Result(subprocess.CompletedProcess):
    """A finished run: `returncode`, `stdout` and `stderr` (text, or bytes from `orvane_bytes`). It shows itself
    readably, so it serves as the message of a failed assertion."""

    def __repr__(self):
        return "returncode %r\n--- stdout\n%s\n--- stderr\n%s" % (self.returncode, self.stdout, self.stderr)

    __str__ = __repr__


class Home(str):
    """A throwaway home directory with the configuration directory ".orvane" inside it. It is the directory's path
    itself, so it goes wherever a path does."""

    @classmethod
    def make(cls):
        return cls(tempfile.mkdtemp(prefix="orvane-home-"))

    @property
    def path(self):
        return str(self)

    @property
    def config_dir(self):
        return os.path.join(self, ".orvane")

    @property
    def credentials_path(self):
        return os.path.join(self.config_dir, "credentials.json")

    def cleanup(self):
        shutil.rmtree(self, ignore_errors=True)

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


def wait_until(predicate, timeout=10.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if predicate():
            return True
        time.sleep(0.01)
    return False


class OrvaneTestCase(unittest.TestCase):
    """Gives every test a fresh home directory and runs the binary in it."""

    def setUp(self):
        self.home = Home.make()
        self.addCleanup(self.home.cleanup)

    def properties(self):
        """The run-time properties of every run."""
        return {"user.home": self.home}

    def environment(self):
        """The environment of every run."""
        return dict(os.environ)

    def command_line(self, *words, properties=None, env=None):
        """The command and the environment of a run, for tests that drive the process themselves. A property or
        variable set to None is left out."""
        props = self.properties()
        props.update(properties or {})
        environment = self.environment()
        environment.update(env or {})
        command = [ORVANE_BIN] + ["-D%s=%s" % kv for kv in props.items() if kv[1] is not None] + list(words)
        return command, {k: v for k, v in environment.items() if v is not None}

    def orvane(self, *words, input=None, timeout=60, properties=None, env=None, text=True):
        """Runs the binary to its end; standard input is `input`, or empty."""
        command, environment = self.command_line(*words, properties=properties, env=env)
        done = subprocess.run(command, input=input, capture_output=True, text=text, timeout=timeout, env=environment,
                              stdin=None if input is not None else subprocess.DEVNULL)
        return Result(done.args, done.returncode, done.stdout, done.stderr)

    def orvane_bytes(self, *words, input=b"", timeout=120, **options):
        """As `orvane`, with standard input and output as bytes."""
        return self.orvane(*words, input=input, timeout=timeout, text=False, **options)

    def start(self, *words, stdin=subprocess.DEVNULL, text=True, properties=None, env=None):
        """Starts the binary without waiting, its output streams piped; the caller talks to it and waits. A run
        still going at the end of the test is killed."""
        command, environment = self.command_line(*words, properties=properties, env=env)
        process = subprocess.Popen(command, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=text,
                                   env=environment)
        self.addCleanup(self._end, process)
        return process

    @staticmethod
    def _end(process):
        if process.poll() is None:
            process.kill()
        process.communicate()
        if process.stdin:
            process.stdin.close()


__all__ = ["ORVANE_BIN", "Home", "OrvaneTestCase", "Result", "wait_until"]
