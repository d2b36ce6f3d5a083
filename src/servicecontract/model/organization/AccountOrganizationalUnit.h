#pragma once
// An organizational unit as listed under an account.
#include "servicecontract/model/organization/OrganizationalUnitPrimer.h"

namespace orvane::servicecontract::model::organization {

class AccountOrganizationalUnit : public OrganizationalUnitPrimer {
  ORVANE_RECORD(AccountOrganizationalUnit, OrganizationalUnitPrimer, "organization.AccountOrganizationalUnit",
                ORVANE_NO_FIELDS)
};

}  // namespace orvane::servicecontract::model::organization
