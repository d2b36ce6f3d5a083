"""List answers that would harm the client if taken as they are: a "Content-Range" at the end of the 64-bit range,
whose next page could only be named by overflowing, and answers too large to hold in memory, by their bytes or by
what their values would take."""
import json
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



class AnswerOverTheReadBudgetTest(QueryTestCase):
    """An answer well under the byte limit whose values are tiny: one account with 10^7 empty links, 30 MB that
    would take 1.6 GB to hold. The read fails before it spends the memory."""

    LIMIT = "The JSON text takes more than 1408 MiB (1476395008 bytes) to hold as values, the most that one read holds."
    MESSAGE = "ProcessingException:JsonReadException: " + LIMIT + "\nJsonReadException:" + LIMIT + "\n"

    def setUp(self):
        super().setUp()
        self.sign_in()

    def test_an_account_of_ten_million_empty_links_fails_and_prints_and_stores_nothing(self):
        account = {"$type": "auth.Account", "uuid": uuid_of(1), "username": "u", "links": [{}] * 10_000_000}
        body = json.dumps({"items": [account], "segments": []}, separators=(",", ":"))
        stored = self.home.credentials_json()
        for form in ("plain", "json"):
            with self.subTest(form=form):
                self.server.script(API + "/account", {"status": 206, "body": body,
                                                      "content_type": "application/vnd.calvost.orvane+json;version=v87",
                                                      "headers": {"Content-Range": "items 0-0/1"}})
                result = self.orvane("query", "accounts", "--output", form, timeout=120)
                self.assertEqual(result.returncode, 1, result)
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.stderr, self.MESSAGE)
                self.assertEqual(self.home.credentials_json(), stored)


if __name__ == "__main__":
    unittest.main()
