#pragma once
// A client application as listed under an organizational unit.
#include "servicecontract/model/client/ClientApplicationPrimer.h"

namespace orvane::servicecontract::model::organization {

class OrganizationalUnitClientApplication : public client::ClientApplicationPrimer {
  ORVANE_RECORD(OrganizationalUnitClientApplication, client::ClientApplicationPrimer,
                "organization.OrganizationalUnitClientApplication", ORVANE_NO_FIELDS)

 public:
  OrganizationalUnitClientApplication() = default;
  // Reference constructor: the client's "self" link (required) and name; active and ssoApplication stay true
  // whatever the client says.
  explicit OrganizationalUnitClientApplication(const client::ClientApplicationPrimer* client);
};

}  // namespace orvane::servicecontract::model::organization
