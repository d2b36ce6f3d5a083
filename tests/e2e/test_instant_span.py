"""Instants at the far ends of the calendar: the usual "never ends" value 9999-12-31T23:59:59Z, the first moment
of year 1, and the moments just beyond where 64-bit nanoseconds end, read from the server and the credentials
file, printed, compared and written back."""
import datetime
import json
import unittest

from instants import parse_instant
from provisioning_support import ProvisioningTestCase, uuid_of
from vault_support import RECORD_1, RECORD_2, RECORD_3, VaultTestCase, record

NEVER = "9999-12-31T23:59:59Z"
UTC = {"TZ": "UTC"}


class FarInstantsInTheVaultTest(VaultTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()

    def test_a_share_that_never_ends_is_listed_in_every_form(self):
        self.seed(self.personal, [record("Forever", RECORD_1, shareEndTime=NEVER),
                                  record("Ancient", RECORD_2, shareEndTime="0001-01-01T00:00:00Z"),
                                  record("Beyond", RECORD_3, shareEndTime="2262-04-11T23:47:16.854775808Z")],
                  {RECORD_1: {"password": "a"}, RECORD_2: {"password": "b"}, RECORD_3: {"password": "c"}})
        result = self.orvane("vault", "list", "--personal", "--output", "json")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertIn('"shareEndTime" : "9999-12-31T23:59:59Z"', result.stdout)
        self.assertEqual([r["shareEndTime"] for r in json.loads(result.stdout)],
                         [NEVER, "0001-01-01T00:00:00Z", "2262-04-11T23:47:16.854775808Z"])

        result = self.orvane("vault", "list", "--personal", env=UTC)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertEqual([line.split()[1] for line in result.stdout.splitlines()[2:]], ["Forever", "Ancient", "Beyond"])

        result = self.orvane("vault", "list", "--personal", "--output", "detail", env=UTC)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        shown = [line for line in result.stdout.splitlines() if line.startswith("Share end time")]
        self.assertEqual(shown, ["Share end time      9999-12-31 23:59", "Share end time      0001-01-01 00:00",
                                 "Share end time      2262-04-11 23:47"])

    def test_a_token_valid_until_the_last_year_is_used_and_the_file_kept(self):
        self.sign_in(accessTokenExpiresAt="9999-12-31T23:59:59.999999999Z")
        self.seed(self.personal, [record("Mail", RECORD_1)], {RECORD_1: {"password": "pw"}})
        result = self.orvane("vault", "read", "--personal", "--record", RECORD_1)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "pw\n", ""))
        self.assertEqual(self.server.requests("/login/oauth2/token"), [])
        self.assertEqual(self.home.credentials_json()["credentials"]["1"]["accessTokenExpiresAt"],
                         "9999-12-31T23:59:59.999999999Z")
        status = self.orvane("status")
        self.assertIn("  Access token: valid until 9999-12-31T23:59:59.999999999Z\n", status.stdout)


class FarInstantsInProvisioningTest(ProvisioningTestCase):

    def setUp(self):
        super().setUp()
        self.sign_in()
        self.forever = {"group": {"uuid": uuid_of(41), "name": "Ops", "authorizingGroupTypes": ["PROVISIONING"]},
                        "provisioningEndTime": NEVER, "provisioningPermissionEndTime": NEVER}
        self.seed_provisioning(groups=[self.forever])

    def test_status_of_an_activation_that_never_ends(self):
        result = self.run_ok("provisioning", "status", "--output", "csv", env=UTC)
        self.assertEqual(result.stdout.splitlines()[1], '"%s","Ops","active until 9999-12-31 23:59","not required",'
                                                        '"granted until 9999-12-31 23:59",""' % uuid_of(41))
        result = self.run_ok("provisioning", "status", "--output", "detail", env={"TZ": "Asia/Kolkata"})
        self.assertIn("Provisioning end time    +10000-01-01 05:29\n", result.stdout)
        result = self.run_ok("provisioning", "status", "--output", "json")
        self.assertEqual(json.loads(result.stdout)["groups"][0]["provisioningEndTime"], NEVER)

    def test_deactivating_it_ends_it_ten_minutes_ago(self):
        self.run_ok("provisioning", "deactivate", "--all")
        (put,) = self.api_requests("/account/provisioning", "PUT")
        end = json.loads(put["body"])["groups"][0]["provisioningEndTime"]
        ago = datetime.datetime.now(datetime.timezone.utc) - parse_instant(end)
        self.assertLess(abs(ago - datetime.timedelta(minutes=10)), datetime.timedelta(minutes=2), end)
        self.assertEqual(json.loads(put["body"])["groups"][0]["provisioningPermissionEndTime"], NEVER)


if __name__ == "__main__":
    unittest.main()
