"""query groups: the group query's requests, the user's own groups, and the four output forms."""
import unittest

from query_support import ACCOUNT_ID, API, QueryTestCase, group, query_of, uuid_of

OPS = group(11, "Ops", description="Operations",
            organizationalUnit={"$type": "organization.OrganizationalUnitPrimer", "name": "Unit 1"},
            classification={"$type": "group.GroupClassificationPrimer", "name": "Secret"},
            applicationAdministration=True, profileAdministration=False, admin=False,
            authorizingGroupProvisioning={"$type": "group.GroupPrimer", "admin": False, "name": "Approvers"},
            nestedUnder={"$type": "group.GroupPrimer", "admin": False, "name": "Parent"},
            auditConfig={"$type": "group.GroupAuditConfig", "months": ["SEPTEMBER", "MARCH"]},
            privateGroup=True, vaultRequiresActivation=True, extendedAccess="ONE_WEEK", recordTrail=True,
            vaultRecovery="RECOVERY_KEY_ONLY", _members=[ACCOUNT_ID])
UNITS = group(12, "Ünits")
PLAIN = group(13, "Plain", _members=[7])


def line(label, value):
    return label + " " * (37 - len(label)) + value + "\n"


class QueryGroupsTest(QueryTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.seed_query(groups=[UNITS, OPS, PLAIN])

    def test_plain_lists_uuid_and_name_in_the_servers_order(self):
        result = self.run_ok("query", "groups")
        self.assertEqual(result.stdout,
                         "UUID" + " " * 35 + "NAME\n"
                         + uuid_of(11) + "   Ops\n" + uuid_of(13) + "   Plain\n" + uuid_of(12) + "   Ünits\n")

    def test_detail_shows_twenty_one_lines_aligned_on_the_longest_label(self):
        self.seed_query(groups=[OPS, UNITS])
        result = self.run_ok("query", "groups", "--output", "detail")
        self.assertEqual(result.stdout,
                         "OPS\n"
                         + line("UUID", uuid_of(11)) + line("Name", "Ops") + line("Description", "Operations")
                         + line("Organizational unit", "Unit 1") + line("Classification", "Secret")
                         + line("Application administration", "true") + line("Access profile administration", "false")
                         + line("Orvane administrators", "false")
                         + line("Authorizing group for provisioning", "Approvers") + line("Nested under", "Parent")
                         + line("Audit months", "SEPTEMBER, MARCH") + line("Private", "true")
                         + line("Hide audit trail", "false") + line("Vault requires activation", "true")
                         + line("Rotating password required", "false") + line("Extended access", "ONE_WEEK")
                         + line("Record trail", "true") + line("Vault recovery", "RECOVERY_KEY_ONLY")
                         + "\n"
                         "ÜNITS\n"
                         + line("UUID", uuid_of(12)) + line("Name", "Ünits")
                         + line("Application administration", "false") + line("Access profile administration", "false")
                         + line("Orvane administrators", "false") + line("Audit months", "")
                         + line("Private", "false") + line("Hide audit trail", "false")
                         + line("Vault requires activation", "false") + line("Rotating password required", "false")
                         + line("Extended access", "NOT_ALLOWED") + line("Record trail", "false")
                         + line("Vault recovery", "FULL"))

    def test_csv_and_json(self):
        self.seed_query(groups=[UNITS])
        csv = self.run_ok("query", "groups", "--output", "csv")
        self.assertEqual(csv.stdout, '"uuid","name"\n"%s","Ünits"\n' % uuid_of(12))
        json_form = self.run_ok("query", "groups", "--output", "json")
        self.assertTrue(json_form.stdout.startswith('[ {\n  "$type" : "group.Group",\n'), json_form.stdout)
        self.assertIn('  "name" : "Ünits",\n', json_form.stdout)
        self.assertTrue(json_form.stdout.endswith("\n} ]\n"))

    def test_a_group_without_uuid_or_name_still_prints(self):
        self.seed_query(groups=[{"description": "nameless"}])
        self.assertEqual(self.run_ok("query", "groups").stdout, "UUID   NAME\n       \n")
        detail = self.run_ok("query", "groups", "--output", "detail").stdout
        self.assertTrue(detail.startswith("\n" + line("Description", "nameless")), detail)

    def test_search_options_become_query_parameters(self):
        cases = [
            ((), [("sort", "asc-name")]),
            (("--name", "", "--matches", ""), [("name", ""), ("sort", "asc-name")]),
            (("--own", "--query", "q1", "--matches", "p", "--uuid", uuid_of(11), "--name", "Ops"),
             [("name", "Ops"), ("uuid", uuid_of(11)), ("nameContains", "p"), ("q", "q1"),
              ("containsAccount", str(ACCOUNT_ID)), ("sort", "asc-name")]),
        ]
        for options, expected in cases:
            self.server.clear_requests()
            self.run_ok("query", "groups", *options)
            (request,) = self.api_requests("/group")
            self.assertEqual(query_of(request), expected, options)

    def test_own_lists_only_the_signed_in_accounts_groups(self):
        result = self.run_ok("query", "groups", "--own", "--output", "csv")
        self.assertEqual(result.stdout, '"uuid","name"\n"%s","Ops"\n' % uuid_of(11))

    def test_own_needs_a_user_session(self):
        self.sign_in(kind="client")
        self.server.clear_requests()
        self.assertFails(self.orvane("query", "groups", "--own"),
                         "IllegalStateException:The active session is not authenticated as a user.\n")
        self.assertEqual(self.server.requests(), [])
        # Without --own a client application may query groups, and no account narrows the query.
        self.run_ok("query", "groups")
        (request,) = self.api_requests("/group")
        self.assertEqual(query_of(request), [("sort", "asc-name")])

    def test_own_without_the_accounts_id_fails_instead_of_listing_every_group(self):
        self.sign_in(authPartyId=None)
        self.server.clear_requests()
        self.assertFails(self.orvane("query", "groups", "--own"),
                         "IllegalStateException:The signed-in account of the active session is not known, login first\n")
        self.assertEqual(self.server.requests(), [])

    def test_a_server_error_is_reported_and_nothing_printed(self):
        self.server.script(API + "/group", {"status": 503, "json": {"exception": "Busy", "message": "later"}})
        self.assertFails(self.orvane("query", "groups"),
                         "ProcessingException:Server reported 503 Service Unavailable: Busy: later\n")


if __name__ == "__main__":
    unittest.main()
