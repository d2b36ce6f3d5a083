"""List answers that would harm the client if taken as they are: a "Content-Range" at the end of the 64-bit range,
whose next page could only be named by overflowing."""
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


if __name__ == "__main__":
    unittest.main()
