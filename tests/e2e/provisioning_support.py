"""Shared set-up of the provisioning end-to-end tests: a signed-in session (see `SignedInTestCase`) and the fake
server's provisioning status and rotating password, seeded and inspected through its control port.

    class MyTest(ProvisioningTestCase):
        def test_status(self):
            self.sign_in()
            self.seed_provisioning(groups=[...])
            result = self.run_ok("provisioning", "status")
"""
from fake_server_case import API, MEDIA, SignedInTestCase, query_of, uuid_of  # noqa: F401

ACCOUNT = "0a0b0c0d-0000-4000-8000-00000000aaaa"
CLIENT = "0c0c0c0c-0000-4000-8000-00000000cccc"
ACCOUNT_ID = 1001
CLIENT_ID = 42


class ProvisioningTestCase(SignedInTestCase):
    account_uuid = ACCOUNT
    account_number = ACCOUNT_ID
    client_uuid = CLIENT
    client_number = CLIENT_ID

    def seed_provisioning(self, **data):
        return self.server.call("POST", "/_provisioning/seed", data)

    def provisioning_state(self):
        return self.server.call("GET", "/_provisioning/state")
