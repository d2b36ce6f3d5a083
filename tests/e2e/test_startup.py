"""Commands that send no request start without loading the HTTP and TLS libraries (they are loaded on the
first request only), and behave exactly as before."""
import unittest

from harness import OrvaneTestCase

HTTP_LIBRARIES = ("libcurl.so", "libssl.so", "libcrypto.so")


class StartUp(OrvaneTestCase):
    def loaded_libraries(self, *words):
        # The dynamic loader's own trace names every library it loads, at start-up or later.
        done = self.orvane_bytes(*words, input=None, timeout=60, env={"LD_DEBUG": "libs"})
        trace = done.stderr.decode(errors="replace")
        return done, [line for line in trace.splitlines() if "calling init:" in line]

    def test_commands_without_a_request_load_no_http_library(self):
        for words, status, first_line in [
            (["help"], 0, "Usage: orvane <command>"),
            (["status"], 0, "Status: disconnected"),
            ([], 2, "Usage: orvane <command>"),
        ]:
            done, inits = self.loaded_libraries(*words)
            self.assertEqual(done.returncode, status, words)
            self.assertTrue(done.stdout.decode().startswith(first_line), done.stdout)
            self.assertTrue(inits, "the loader trace is empty")
            for library in HTTP_LIBRARIES:
                self.assertFalse([line for line in inits if library in line], (words, library))


if __name__ == "__main__":
    unittest.main()
