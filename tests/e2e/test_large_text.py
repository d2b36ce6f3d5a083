"""A display name of a few megabytes, far beyond the output buffer, prints whole and exactly as a short one does:
upper-cased in the detail form's heading (its capitals of the same length and, from the "ß", of another), its
control characters escaped in the heading, the detail line and the plain row."""
import unittest

from query_support import QueryTestCase, account, uuid_of

REPEATS = 400_000
NAME = "zoë " * REPEATS + "\x1b[2J Straße \u009b end"
SHOWN = "zoë " * REPEATS + "\\x1B[2J Straße \\u009B end"
SHOWN_UPPER = "ZOË " * REPEATS + "\\x1B[2J STRASSE \\u009B END"


class LargeTextTest(QueryTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.seed_query(accounts=[account(1, "mallory", NAME, email="m@example.org", validity="VALID")])

    def test_the_detail_form_prints_the_whole_heading_and_value(self):
        result = self.orvane("query", "accounts", "--output", "detail")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        self.assertEqual(result.stdout,
                         SHOWN_UPPER + " (MALLORY)\n"
                         + "UUID".ljust(18) + uuid_of(1) + "\n"
                         + "Username".ljust(18) + "mallory\n"
                         + "Display name".ljust(18) + SHOWN + "\n"
                         + "Email".ljust(18) + "m@example.org\n"
                         + "Validity".ljust(18) + "VALID\n")

    def test_the_plain_form_prints_the_whole_cell(self):
        result = self.orvane("query", "accounts")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout,
                         "UUID".ljust(39) + "USERNAME   DISPLAY NAME\n"
                         + uuid_of(1).ljust(39) + "mallory    " + SHOWN + "\n")


if __name__ == "__main__":
    unittest.main()
