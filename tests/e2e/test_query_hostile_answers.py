"""List answers that would harm the client if taken as they are: a "Content-Range" at the end of the 64-bit range,
whose next page could only be named by overflowing, and answers too large to hold in memory."""
import unittest

from query_support import API, QueryTestCase, uuid_of


def page(content_range, count=1):
    items = [{"$type": "auth.Account", "uuid": uuid_of(i + 1), "username": "u%d" % i} for i in range(count)]
    return {"status": 206, "json": {"items": items}, "headers": {"Content-Range": content_range}}


class RangeAtTheEndOfSixtyFourBitsTest(QueryTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()

    def test_paging_that_would_overflow_fails_with_the_servers_range(self):
        for content_range in ("items 0-9223372036854775807/9223372036854775807",
                              "items 0-9223372036854775800/9223372036854775807"):
            with self.subTest(content_range=content_range):
                self.server.clear_requests()
                self.server.script(API + "/account", page(content_range))
                result = self.orvane("query", "accounts")
                self.assertEqual(result.returncode, 1, result)
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.stderr, "ProcessingException:The server's paging runs past the largest item "
                                                "number a range can name: " + content_range + "\n")
                self.assertEqual([r["headers"].get("range") for r in self.api_requests("/account")], ["items=0-99"])


class AnswerOverTheLimitTest(QueryTestCase):

    LIMIT = 256 * 1024 * 1024
    MESSAGE = ("ProcessingException:The server's answer is larger than 256 MiB (268435456 bytes), the most that this "
               "client reads.\n")

    def setUp(self):
        super().setUp()
        self.sign_in()

    def test_an_announced_length_over_the_limit_fails_before_the_body_arrives(self):
        # Only a few bytes follow the announcement: a client that waited for the rest would fail otherwise.
        self.server.script(API + "/account", {"status": 206, "generate": {"bytes": 16, "announce": self.LIMIT + 1},
                                              "headers": {"Content-Range": "items 0-0/1"}})
        result = self.orvane("query", "accounts", timeout=60)
        self.assertEqual(result.returncode, 1, result)
        self.assertEqual(result.stdout, "")
        self.assertEqual(result.stderr, self.MESSAGE)

    def test_a_chunked_answer_is_cut_off_once_it_passes_the_limit(self):
        self.server.script(API + "/account", {"status": 206, "generate": {"bytes": self.LIMIT + (1 << 20), "chunked": True},
                                              "headers": {"Content-Range": "items 0-0/1"}})
        result = self.orvane("query", "accounts", timeout=120)
        self.assertEqual(result.returncode, 1, result)
        self.assertEqual(result.stdout, "")
        self.assertEqual(result.stderr, self.MESSAGE)


if __name__ == "__main__":
    unittest.main()
