"""Long query answers: pages of 100 asked for with "Range" and followed by "Content-Range", the query-limit
warning, and the answers that end a listing with a failure instead of a loop or a silent short list."""
import json
import unittest

from query_support import API, MEDIA, QueryTestCase, account, uuid_of

LIMIT_WARNING = "Query limit of 1000 reached\n"


def page(first, last, total, count=None, status=206):
    items = [{"$type": "auth.Account", "uuid": uuid_of(first + i), "username": "u%d" % (first + i)}
             for i in range(count if count is not None else last - first + 1)]
    return {"status": status, "json": {"items": items}, "headers": {"Content-Range": f"items {first}-{last}/{total}"}}


class QueryPagingTest(QueryTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()

    def ranges(self):
        return [r["headers"].get("range") for r in self.api_requests("/account")]

    def count_rows(self, stdout):
        return len(stdout.splitlines()) - 1  # the header line

    def test_page_ranges_follow_the_list(self):
        for count, ranges in ((250, ["items=0-99", "items=100-199", "items=200-299"]),
                              (100, ["items=0-99"]), (0, ["items=0-99"]), (1, ["items=0-99"])):
            self.generate_accounts(count)
            self.server.clear_requests()
            result = self.run_ok("query", "accounts")
            self.assertEqual(self.ranges(), ranges, count)
            self.assertEqual(self.count_rows(result.stdout) if count else 0, count)
            self.assertEqual(result.stderr, "")
            # Every page carries the token and the vault session.
            for request in self.api_requests("/account"):
                self.assertEqual(request["headers"]["authorization"], "Bearer " + self.token)
                self.assertEqual(request["headers"]["calvost-vault-session"], self.vault_session)
                self.assertEqual(request["raw_query"], "sort=asc-username")

    def test_a_short_page_is_followed_from_the_first_item_it_did_not_send(self):
        self.generate_accounts(120)
        self.seed_query(page_limit=50)
        result = self.run_ok("query", "accounts", "--output", "csv")
        self.assertEqual(self.ranges(), ["items=0-99", "items=50-149", "items=100-199"])
        self.assertEqual(len(result.stdout.splitlines()), 121)
        self.assertEqual(result.stdout.splitlines()[120], '"%s","user00119","User 119"' % uuid_of(120))

    def test_the_query_limit_warning_is_written_after_every_page_from_1000_items_on(self):
        for count, warnings in ((999, 0), (1000, 1), (1100, 2)):
            self.generate_accounts(count)
            result = self.run_ok("query", "accounts", "--output", "csv")
            self.assertEqual(len(result.stdout.splitlines()), count + 1, count)
            self.assertEqual(result.stderr, LIMIT_WARNING * warnings, count)

    def test_pages_are_fetched_over_one_connection(self):
        self.generate_accounts(500)
        self.run_ok("query", "accounts")
        self.assertEqual(len({r["connection"] for r in self.api_requests("/account")}), 1)

    def test_answers_that_end_the_listing_with_a_failure(self):
        not_found = {"status": 404, "json": {"exception": "NotFound", "message": "gone"}}
        cases = [
            # A server whose range does not advance would be asked for the same page for ever.
            ("stuck", [page(0, 99, 300), page(0, 99, 300)],
             "ProcessingException:The server's paging does not advance: asked from item 100, answered items 0-99/300\n"),
            ("later page missing", [page(0, 99, 300), not_found],
             "ProcessingException:Server reported 404 Not Found: NotFound: gone\n"),
            ("no content range", [{"status": 206, "json": {"items": []}}],
             "ProcessingException:The server sent a page without a Content-Range header\n"),
            ("bad content range", [{"status": 206, "json": {"items": []}, "headers": {"Content-Range": "items 5-2/9"}}],
             "IllegalArgumentException:items 5-2/9\n"),
            ("later page refused", [page(0, 99, 300), {"status": 500, "body": "down", "content_type": "text/plain"}],
             "ProcessingException:Server reported 500 Internal Server Error. Full error is down\n"),
        ]
        for name, answers, stderr in cases:
            self.server.clear_requests()
            self.server.script(API + "/account", *answers)
            self.assertFails(self.orvane("query", "accounts"), stderr)
            self.assertEqual(len(self.api_requests("/account")), len(answers), name)

    def test_a_page_that_holds_no_list_fails_with_the_mapping_failure(self):
        self.server.script(API + "/account", {"status": 206, "body": "[1, 2]", "content_type": MEDIA,
                                              "headers": {"Content-Range": "items 0-1/2"}})
        result = self.orvane("query", "accounts")
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertTrue(result.stderr.startswith("ProcessingException:"), result.stderr)


if __name__ == "__main__":
    unittest.main()
