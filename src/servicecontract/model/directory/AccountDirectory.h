#pragma once
// The full record that every kind of account directory shares; only its kinds are ever created.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/directory/AccountDirectoryPrimer.h"
#include "servicecontract/model/directory/AccountDirectoryType.h"
#include "servicecontract/model/directory/DirectoryRotatingPassword.h"
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/organization/OrganizationalUnitPrimer.h"

namespace orvane::servicecontract::model::directory {

using group::GroupPrimer;
using norix::marshalling::Opt;
using norix::marshalling::Ref;
using organization::OrganizationalUnitPrimer;

#define ORVANE_FIELDS_AccountDirectory(F)                                                   \
  F(is, DefaultDirectory, defaultDirectory, false, bool)                                    \
  F(is, UsernameCustomizable, usernameCustomizable, false, bool)                            \
  F(get, RotatingPassword, rotatingPassword, ORVANE_ABSENT, Opt<DirectoryRotatingPassword>) \
  F(get, HelpdeskGroup, helpdeskGroup, ORVANE_ABSENT, Ref<GroupPrimer>)                     \
  F(is, Restrict2fa, restrict2fa, false, bool)                                              \
  F(get, BaseOrganizationalUnit, baseOrganizationalUnit, ORVANE_ABSENT, Ref<OrganizationalUnitPrimer>)

class AccountDirectory : public AccountDirectoryPrimer {
  ORVANE_ABSTRACT_RECORD(AccountDirectory, AccountDirectoryPrimer, "", ORVANE_FIELDS_AccountDirectory)

 protected:
  AccountDirectory() = default;
  AccountDirectory(const AccountDirectory&) = default;
  AccountDirectory& operator=(const AccountDirectory&) = default;

  // The settings of a new directory of the given kind: its base unit (absent stays absent), the rotating
  // password off by default, active, account validity supported.
  void applyNewDirectorySettings(Ref<OrganizationalUnitPrimer> baseOrganizationalUnit, AccountDirectoryType type);
};

}  // namespace orvane::servicecontract::model::directory
