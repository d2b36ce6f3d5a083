"""An answer with a member given twice in one object fails the read, as a member the record does not declare does:
neither of the two values is taken, nothing is printed, and neither value is repeated in the failure."""
import json
import unittest

from query_support import API, MEDIA, QueryTestCase, uuid_of

ALICE = '{"$type":"auth.Account","uuid":"%s","username":"alice"}' % uuid_of(1)


class DuplicateMemberTest(QueryTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()

    def test_a_member_given_twice_fails_the_query(self):
        cases = [
            ("username", '{"items":[{"$type":"auth.Account","uuid":"%s","username":"first-name",'
                         '"username":"second-name"}]}' % uuid_of(1)),
            # The second list would have emptied the page: a run that printed nothing and succeeded.
            ("items", '{"items":[%s],"items":[]}' % ALICE),
        ]
        for member, body in cases:
            with self.subTest(member=member):
                self.server.script(API + "/account", {"status": 206, "body": body, "content_type": MEDIA,
                                                      "headers": {"Content-Range": "items 0-0/1"}})
                result = self.orvane("query", "accounts")
                self.assertEqual((result.returncode, result.stdout), (1, ""), result)
                lines = result.stderr.splitlines()
                self.assertTrue(lines[0].startswith("ProcessingException:"), result.stderr)
                self.assertIn("Duplicate member " + json.dumps(member), result.stderr)
                for value in ("first-name", "second-name", "alice"):
                    self.assertNotIn(value, result.stderr)

    def test_the_same_answer_without_the_second_member_reads(self):
        self.server.script(API + "/account", {"status": 206, "body": '{"items":[%s]}' % ALICE, "content_type": MEDIA,
                                              "headers": {"Content-Range": "items 0-0/1"}})
        result = self.run_ok("query", "accounts")
        self.assertIn("alice", result.stdout)


if __name__ == "__main__":
    unittest.main()
