"""provisioning activate and deactivate: the status read, changed and sent back whole, the checks made before
anything is sent, and the systems that could not follow."""
import datetime
import json
import unittest

from instants import from_now, parse_instant
from provisioning_support import API, MEDIA, ProvisioningTestCase, query_of, uuid_of

OPS = uuid_of(41)
DEV = uuid_of(42)
OLD = uuid_of(43)
STATUS = API + "/account/provisioning"


def entry(uuid, name, end, **group):
    return {"group": {"uuid": uuid, "name": name, **group}, "provisioningEndTime": end}


class ProvisioningChangeTest(ProvisioningTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()

    def sent_status(self):
        (put,) = self.api_requests("/account/provisioning", "PUT")
        self.assertEqual(put["headers"]["content-type"], MEDIA)
        self.assertEqual(put["headers"]["authorization"], "Bearer " + self.token)
        return put, json.loads(put["body"])

    def ends(self, body):
        return {g["group"]["uuid"]: g.get("provisioningEndTime") for g in body["groups"]}

    def assertMinutesAhead(self, text, minutes):
        ahead = parse_instant(text) - datetime.datetime.now(datetime.timezone.utc)
        self.assertLess(abs(ahead - datetime.timedelta(minutes=minutes)), datetime.timedelta(minutes=2), text)

    def assertNothingSent(self):
        self.assertEqual(self.api_requests("/account/provisioning", "PUT"), [])


class ActivateTest(ProvisioningChangeTest):

    def setUp(self):
        super().setUp()
        self.seed_provisioning(groups=[entry(OPS, "Ops", "2020-01-01T00:00:00Z", authorizingGroupTypes=[]),
                                       entry(DEV, "Dev", "2020-01-01T00:00:00Z", recordTrail=True)])

    def test_activation_sets_the_end_time_ahead_and_sends_the_status_back(self):
        for options, minutes in (((), 60), (("--minutes", "720", "--output", "json"), 720),
                                 (("--minutes", "1", "--output", "csv"), 1)):
            self.server.clear_requests()
            result = self.orvane("provisioning", "activate", "--group", OPS.upper(), *options)
            self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""), options)
            (get,) = self.api_requests("/account/provisioning")
            self.assertEqual(query_of(get), [("groupUuid", OPS)])
            put, body = self.sent_status()
            self.assertEqual(put["raw_query"], "")
            self.assertEqual(body["$type"], "provisioning.ProvisioningStatus")
            self.assertEqual([g["group"]["uuid"] for g in body["groups"]], [OPS])
            self.assertMinutesAhead(body["groups"][0]["provisioningEndTime"], minutes)
        stored = {g["group"]["uuid"]: g["provisioningEndTime"] for g in self.provisioning_state()["groups"]}
        self.assertEqual(stored[DEV], "2020-01-01T00:00:00Z")

    def test_minutes_outside_1_to_720_and_a_missing_group_are_usage_errors(self):
        for options in (("--group", OPS, "--minutes", "0"), ("--group", OPS, "--minutes", "721"), (),
                        ("--group", OPS[:-1]), ("--group", OPS, "--reason", "x" * 256)):
            result = self.orvane("provisioning", "activate", *options)
            self.assertEqual(result.returncode, 2, options)
        self.assertEqual(self.server.requests(STATUS), [])

    def test_a_reason_goes_along_when_given(self):
        self.run_ok("provisioning", "activate", "--group", OPS, "--reason", "incident #7 & more")
        put, _ = self.sent_status()
        self.assertEqual(query_of(put), [("reason", "incident #7 & more")])

    def test_a_record_trail_needs_a_reason(self):
        for options in ((), ("--reason", "")):
            self.server.clear_requests()
            self.assertFails(self.orvane("provisioning", "activate", "--group", DEV, *options),
                             "IllegalArgumentException:Reason is required for activation of the group with UUID %s\n" % DEV)
            self.assertNothingSent()
        self.run_ok("provisioning", "activate", "--group", DEV, "--reason", "on call")
        put, _ = self.sent_status()
        self.assertEqual(query_of(put), [("reason", "on call")])

    def test_an_empty_reason_is_not_sent(self):
        self.run_ok("provisioning", "activate", "--group", OPS, "--reason", "")
        put, _ = self.sent_status()
        self.assertEqual(put["raw_query"], "")

    def test_a_provisioning_permission_must_still_hold(self):
        cases = [(None, False), ("2020-01-01T00:00:00Z", False), (from_now(minutes=5), True)]
        for permission_end, allowed in cases:
            self.seed_provisioning(groups=[dict(entry(OPS, "Ops", "2020-01-01T00:00:00Z",
                                                      authorizingGroupTypes=["MEMBERSHIP", "PROVISIONING"]),
                                                provisioningPermissionEndTime=permission_end)])
            self.server.clear_requests()
            result = self.orvane("provisioning", "activate", "--group", OPS)
            if allowed:
                self.assertEqual((result.returncode, result.stderr), (0, ""))
            else:
                self.assertFails(result, "IllegalArgumentException:Permission is required for activation of the group "
                                         "with UUID %s\n" % OPS)
                self.assertNothingSent()

    def test_a_group_the_status_does_not_hold(self):
        other = uuid_of(99)
        self.server.script(STATUS, {"json": {"$type": "provisioning.ProvisioningStatus",
                                             "groups": [{"$type": "provisioning.GroupProvisioningStatus",
                                                         "group": {"$type": "group.Group", "uuid": OPS, "name": "Ops"}},
                                                        {"$type": "provisioning.GroupProvisioningStatus"}]}})
        self.assertFails(self.orvane("provisioning", "activate", "--group", other),
                         "IllegalArgumentException:Group with UUID %s does not exist\n" % other)
        self.assertNothingSent()

    def test_systems_that_could_not_follow_are_listed(self):
        self.seed_provisioning(errors={OPS: [{"system": "AD", "displayName": "Ops AD", "shortNameInSystem": "ops"},
                                             {"system": "LDAP", "shortNameInSystem": "ops-ldap"},
                                             {}]})
        self.assertFails(self.orvane("provisioning", "activate", "--group", OPS),
                         "IllegalStateException:Could not activate all groups.\n"
                         "The group Ops (Ops AD) on AD could not be activated.\n"
                         "The group Ops (ops-ldap) on LDAP could not be activated.\n"
                         "The group Ops (null) on null could not be activated.\n")
        # The update itself went through; nothing is undone or repeated.
        self.assertEqual(len(self.api_requests("/account/provisioning", "PUT")), 1)

    def test_a_group_listed_twice_activates_its_first_entry_and_deactivates_every_one(self):
        def twice(end):
            group = {"$type": "group.Group", "uuid": OPS, "name": "Ops"}
            return {"json": {"$type": "provisioning.ProvisioningStatus", "groups": [
                {"$type": "provisioning.GroupProvisioningStatus", "provisioningEndTime": end, "group": group},
                {"$type": "provisioning.GroupProvisioningStatus", "provisioningEndTime": end, "group": group}]}}
        self.server.script(STATUS, twice("2020-01-01T00:00:00Z"))
        self.run_ok("provisioning", "activate", "--group", OPS)
        _, body = self.sent_status()
        first, second = (g["provisioningEndTime"] for g in body["groups"])
        self.assertMinutesAhead(first, 60)
        self.assertEqual(second, "2020-01-01T00:00:00Z")

        self.server.clear_requests()
        self.server.script(STATUS, twice(from_now(hours=2)))
        self.run_ok("provisioning", "deactivate", "--group", OPS)
        _, body = self.sent_status()
        for group in body["groups"]:
            self.assertMinutesAhead(group["provisioningEndTime"], -10)

    def test_refused_updates(self):
        cases = [
            (401, "IllegalStateException:Server refused provisioning update with a HTTP 401. Please note that if you "
                  "provision a group for the first time, you need to do so via the web console.\n"),
            (406, "IllegalStateException:Server gave HTTP 406\n"),
            (500, "IllegalStateException:Server gave HTTP 500\n"),
            (204, "IllegalStateException:Server gave HTTP 204\n"),
        ]
        for status, stderr in cases:
            self.server.script(STATUS, {"status": status, "json": {"exception": "E", "message": "M"}}, method="PUT")
            self.assertFails(self.orvane("provisioning", "activate", "--group", OPS), stderr)

    def test_needs_a_user_session(self):
        self.sign_in(kind="client")
        self.server.clear_requests()
        for command in (("activate", "--group", OPS), ("deactivate", "--all")):
            self.assertFails(self.orvane("provisioning", *command),
                             "IllegalStateException:The active session is not authenticated as a user.\n")
        self.assertEqual(self.server.requests(), [])


class DeactivateTest(ProvisioningChangeTest):

    def setUp(self):
        super().setUp()
        self.active_end = from_now(hours=2)
        self.seed_provisioning(groups=[entry(OPS, "Ops", self.active_end), entry(DEV, "Dev", from_now(minutes=1)),
                                       entry(OLD, "Old", "2020-01-01T00:00:00Z")])

    def test_all_ends_every_active_group_ten_minutes_ago(self):
        result = self.orvane("provisioning", "deactivate", "--all", "--output", "json")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        (get,) = self.api_requests("/account/provisioning")
        self.assertEqual(get["raw_query"], "")
        put, body = self.sent_status()
        self.assertEqual(put["raw_query"], "")
        ends = self.ends(body)
        self.assertMinutesAhead(ends[OPS], -10)
        self.assertMinutesAhead(ends[DEV], -10)
        self.assertEqual(ends[OLD], "2020-01-01T00:00:00Z")

    def test_group_ends_only_that_groups_activation(self):
        # The server answers with more than the one group asked for; the others stay as they are.
        self.server.script(STATUS, {"json": {"$type": "provisioning.ProvisioningStatus", "groups": [
            {"$type": "provisioning.GroupProvisioningStatus", "provisioningEndTime": self.active_end,
             "group": {"$type": "group.Group", "uuid": DEV, "name": "Dev"}},
            {"$type": "provisioning.GroupProvisioningStatus", "provisioningEndTime": self.active_end,
             "group": {"$type": "group.Group", "uuid": OPS, "name": "Ops"}}]}})
        self.run_ok("provisioning", "deactivate", "--group", OPS)
        (get,) = self.api_requests("/account/provisioning")
        self.assertEqual(query_of(get), [("groupUuid", OPS)])
        _, body = self.sent_status()
        ends = self.ends(body)
        self.assertMinutesAhead(ends[OPS], -10)
        self.assertEqual(ends[DEV], self.active_end)

    def test_an_inactive_group_is_sent_back_unchanged(self):
        self.run_ok("provisioning", "deactivate", "--group", OLD)
        _, body = self.sent_status()
        self.assertEqual(self.ends(body), {OLD: "2020-01-01T00:00:00Z"})

    def test_nothing_active_still_sends_the_status_back(self):
        self.seed_provisioning(groups=[entry(OLD, "Old", "2020-01-01T00:00:00Z")])
        self.run_ok("provisioning", "deactivate", "--all")
        _, body = self.sent_status()
        self.assertEqual(self.ends(body), {OLD: "2020-01-01T00:00:00Z"})

    def test_a_group_the_server_does_not_know(self):
        other = uuid_of(99)
        self.assertFails(self.orvane("provisioning", "deactivate", "--group", other),
                         "IllegalArgumentException:Group with UUID %s does not exist\n" % other)
        self.assertNothingSent()
        # An answer that holds only other groups does not end theirs in its place.
        self.server.script(STATUS, {"json": {"$type": "provisioning.ProvisioningStatus", "groups": [
            {"$type": "provisioning.GroupProvisioningStatus", "provisioningEndTime": self.active_end,
             "group": {"$type": "group.Group", "uuid": DEV, "name": "Dev"}}]}})
        self.assertFails(self.orvane("provisioning", "deactivate", "--group", other),
                         "IllegalArgumentException:Group with UUID %s does not exist\n" % other)
        self.assertNothingSent()

    def test_exactly_one_of_group_and_all(self):
        for options in ((), ("--all", "--group", OPS)):
            self.assertEqual(self.orvane("provisioning", "deactivate", *options).returncode, 2, options)
        self.assertEqual(self.server.requests(STATUS), [])

    def test_systems_that_could_not_follow_are_listed(self):
        self.seed_provisioning(errors={DEV: [{"system": "AD", "displayName": "Dev AD"}],
                                       OPS: [{"system": "SCIM", "displayName": "Ops SCIM"}]})
        self.assertFails(self.orvane("provisioning", "deactivate", "--all"),
                         "IllegalStateException:Could not deactivate all groups.\n"
                         "The group Ops (Ops SCIM) on SCIM could not be deactivated.\n"
                         "The group Dev (Dev AD) on AD could not be deactivated.\n")


if __name__ == "__main__":
    unittest.main()
