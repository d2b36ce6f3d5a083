"""provisioning status: the account's provisioning groups with their state, in the four output forms."""
import unittest

from provisioning_support import API, ProvisioningTestCase, query_of, uuid_of

OPS = {"group": {"uuid": uuid_of(41), "name": "Ops", "recordTrail": True, "authorizingGroupTypes": ["PROVISIONING"]},
       "provisioningEndTime": "2099-01-01T10:00:00Z", "provisioningPermissionEndTime": "2099-01-02T00:00:00Z",
       "folder": {"name": "Team"}, "visibleOnDashboard": True}
DEV = {"group": {"uuid": uuid_of(42), "name": "Dev", "authorizingGroupTypes": []},
       "provisioningEndTime": "2020-01-01T00:00:00Z"}
UNITS = {"group": {"uuid": uuid_of(43), "name": "Ünits", "authorizingGroupTypes": ["MEMBERSHIP", "PROVISIONING"]},
         "provisioningEndTime": "2020-01-01T00:00:00Z", "provisioningPermissionEndTime": "2020-01-01T00:00:00Z",
         "folder": {"name": "Ünit folder"}}
UTC = {"TZ": "UTC"}


def row(*cells):
    widths = (39, 8, 32, 15, 33)
    return "".join(cell.ljust(width) for cell, width in zip(cells, widths)) + cells[-1] + "\n"


def line(label, value):
    return label.ljust(25) + value + "\n"


class ProvisioningStatusTest(ProvisioningTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.seed_provisioning(groups=[OPS, DEV, UNITS])

    def test_plain_shows_state_reason_and_authorization_per_group(self):
        result = self.run_ok("provisioning", "status", env=UTC)
        self.assertEqual(result.stdout,
                         row("UUID", "NAME", "STATUS", "REASON", "AUTHORIZATION", "FOLDER")
                         + row(uuid_of(41), "Ops", "active until 2099-01-01 10:00", "required",
                               "granted until 2099-01-02 00:00", "Team")
                         + row(uuid_of(42), "Dev", "inactive", "not required", "not required", "")
                         + row(uuid_of(43), "Ünits", "inactive", "not required", "required", "Ünit folder"))
        (request,) = self.api_requests("/account/provisioning")
        self.assertEqual(request["raw_query"], "")

    def test_times_are_shown_in_the_local_zone(self):
        self.seed_provisioning(groups=[OPS])
        result = self.run_ok("provisioning", "status", "--output", "csv", env={"TZ": "America/New_York"})
        self.assertEqual(result.stdout.splitlines()[1],
                         '"%s","Ops","active until 2099-01-01 05:00","required","granted until 2099-01-01 19:00","Team"'
                         % uuid_of(41))

    def test_detail_leaves_out_past_times_and_unneeded_permission_lines(self):
        result = self.run_ok("provisioning", "status", "--output", "detail", env=UTC)
        self.assertEqual(result.stdout,
                         "OPS\n" + line("UUID", uuid_of(41)) + line("Name", "Ops") + line("Folder", "Team")
                         + line("Visible on dashboard", "true") + line("Status", "active until 2099-01-01 10:00")
                         + line("Authorization status", "granted until 2099-01-02 00:00") + line("Record trail", "true")
                         + line("Provisioning end time", "2099-01-01 10:00")
                         + line("Authorization end time", "2099-01-02 00:00")
                         + "\nDEV\n" + line("UUID", uuid_of(42)) + line("Name", "Dev")
                         + line("Visible on dashboard", "false") + line("Status", "inactive")
                         + line("Authorization status", "not required") + line("Record trail", "false")
                         + "\nÜNITS\n" + line("UUID", uuid_of(43)) + line("Name", "Ünits") + line("Folder", "Ünit folder")
                         + line("Visible on dashboard", "false") + line("Status", "inactive")
                         + line("Authorization status", "required") + line("Record trail", "false"))

    def test_json_is_the_status_record(self):
        self.seed_provisioning(groups=[DEV])
        result = self.run_ok("provisioning", "status", "--output", "json")
        self.assertTrue(result.stdout.startswith('{\n  "$type" : "provisioning.ProvisioningStatus",\n'), result.stdout)
        self.assertIn('    "provisioningEndTime" : "2020-01-01T00:00:00Z",\n', result.stdout)

    def test_no_groups(self):
        self.seed_provisioning(groups=[])
        for form, expected in (("plain", ""), ("detail", ""), ("csv", '"uuid","name","status","reason","authorization","folder"\n')):
            self.assertEqual(self.run_ok("provisioning", "status", "--output", form).stdout, expected, form)
        self.assertIn('"groups" : [ ]', self.run_ok("provisioning", "status", "--output", "json").stdout)

    def test_an_entry_without_its_group_or_times_prints_empty_cells(self):
        self.seed_provisioning(groups=[{"visibleOnDashboard": True}])
        result = self.run_ok("provisioning", "status", "--output", "csv")
        self.assertEqual(result.stdout.splitlines()[1], '"null","null","null","null","null",""')
        detail = self.run_ok("provisioning", "status", "--output", "detail")
        self.assertEqual(detail.stdout, "\n" + line("Visible on dashboard", "true"))

    def test_the_filter_is_sent_only_when_not_empty(self):
        for options, query in (((), []), (("--filter", ""), []), (("--filter", "Ün its"), [("filter", "Ün its")])):
            self.server.clear_requests()
            self.run_ok("provisioning", "status", *options)
            (request,) = self.api_requests("/account/provisioning")
            self.assertEqual(query_of(request), query, options)

    def test_the_server_filters_by_part_of_the_name(self):
        result = self.run_ok("provisioning", "status", "--filter", "ün", "--output", "csv")
        self.assertEqual([l.split(",")[1] for l in result.stdout.splitlines()[1:]], ['"Ünits"'])

    def test_needs_a_user_session(self):
        self.sign_in(kind="client")
        self.server.clear_requests()
        self.assertFails(self.orvane("provisioning", "status"),
                         "IllegalStateException:The active session is not authenticated as a user.\n")
        self.assertEqual(self.server.requests(), [])

    def test_a_server_error_prints_nothing(self):
        cases = [
            ({"status": 500, "json": {"exception": "E", "message": "M"}},
             "ProcessingException:Server reported 500 Internal Server Error: E: M\n"),
            ({"status": 404, "json": {"applicationError": "X", "exception": "E", "message": "M"}},
             "ProcessingException:Server reported 404 (X) Not Found: E: M\n"),
            # A single read knows the version mismatch, whatever the body.
            ({"status": 406, "json": {"exception": "E", "message": "M"}},
             "IllegalArgumentException:Version mismatch, check if your CLI version matches that of Calvost Orvane.\n"),
            ({"status": 503, "body": "", "content_type": "text/plain"},
             "ProcessingException:Server reported 503 Service Unavailable. Full error is \n"),
        ]
        for answer, stderr in cases:
            self.server.script(API + "/account/provisioning", answer)
            self.assertFails(self.orvane("provisioning", "status", "--output", "json"), stderr)

    def test_an_answer_that_is_no_status_fails_with_the_mapping_failure(self):
        self.server.script(API + "/account/provisioning",
                           {"json": {"$type": "provisioning.ProvisioningStatus", "groups": [], "secretMember": "v4lue"}})
        result = self.orvane("provisioning", "status")
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertTrue(result.stderr.startswith("RuntimeException:"), result.stderr)
        self.assertIn("secretMember", result.stderr)
        self.assertNotIn("v4lue", result.stderr)


if __name__ == "__main__":
    unittest.main()
