"""Shared set-up of the provisioning end-to-end tests: the signed-in session of the query tests (the same account
and client, see `QueryTestCase`) and the fake server's provisioning status and rotating password, seeded and
inspected through its control port.

    class MyTest(ProvisioningTestCase):
        def test_status(self):
            self.sign_in()
            self.seed_provisioning(groups=[...])
            result = self.run_ok("provisioning", "status")
"""
from query_support import API, MEDIA, QueryTestCase, query_of, uuid_of  # noqa: F401


class ProvisioningTestCase(QueryTestCase):
    def seed_provisioning(self, **data):
        return self.server.call("POST", "/_provisioning/seed", data)

    def provisioning_state(self):
        return self.server.call("GET", "/_provisioning/state")
