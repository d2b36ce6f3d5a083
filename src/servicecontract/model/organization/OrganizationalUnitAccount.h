#pragma once
// An account as listed under an organizational unit.
#include "servicecontract/model/auth/AccountPrimer.h"
#include "servicecontract/model/directory/AccountDirectoryPrimer.h"

namespace orvane::servicecontract::model::organization {

using norix::marshalling::Ref;

#define ORVANE_FIELDS_OrganizationalUnitAccount(F) \
  F(get, Directory, directory, ORVANE_ABSENT, Ref<directory::AccountDirectoryPrimer>)

class OrganizationalUnitAccount : public auth::AccountPrimer {
  ORVANE_RECORD(OrganizationalUnitAccount, auth::AccountPrimer, "organization.OrganizationalUnitAccount",
                ORVANE_FIELDS_OrganizationalUnitAccount)

 public:
  OrganizationalUnitAccount() = default;
  // Reference constructor: the account's "self" link (required) and username; nothing else.
  explicit OrganizationalUnitAccount(const auth::AccountPrimer* account);
};

}  // namespace orvane::servicecontract::model::organization
