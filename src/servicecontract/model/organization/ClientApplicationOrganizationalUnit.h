#pragma once
// An organizational unit as listed under a client application.
#include "servicecontract/model/organization/OrganizationalUnitPrimer.h"

namespace orvane::servicecontract::model::organization {

class ClientApplicationOrganizationalUnit : public OrganizationalUnitPrimer {
  ORVANE_RECORD(ClientApplicationOrganizationalUnit, OrganizationalUnitPrimer,
                "organization.ClientApplicationOrganizationalUnit", ORVANE_NO_FIELDS)
};

}  // namespace orvane::servicecontract::model::organization
