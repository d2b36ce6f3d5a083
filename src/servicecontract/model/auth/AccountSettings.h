/*
 * Gathers sign-in, vault, directory and organizational unit settings of one account into a flat
 * record. Values that may be unknown are optional and start absent, while yes-or-no facts are
 * plain flags that start false. The class adds no logic, so related fields, such as the directory
 * type and name, are not kept consistent here.
 */
#pragma once
// The signed-in account's own settings as the server reports them.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/PasswordMode.h"
#include "servicecontract/model/auth/TwoFactorAuthenticationStatus.h"
#include "servicecontract/model/directory/AccountDirectoryType.h"
#include "servicecontract/model/organization/OrganizationalUnitPrimer.h"
#include "servicecontract/model/vault/AccountVaultStatus.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

// UseTokenPassword is a plain boolean here but optional in AccountChangePassword, so copying it
// from these settings into that payload turns an unset value into an explicit false.
// InMultipleOrganizationalUnits and MultipleOrganizationalUnitsExist are separate flags, and
// neither is derived from the other. DefaultOrganizationalUnit is a reference that may be absent,
// so test it before use.
#define ORVANE_FIELDS_AccountSettings(F)                                                                      \
  F(get, TwoFactorAuthentication, twoFactorAuthentication, ORVANE_ABSENT, Opt<TwoFactorAuthenticationStatus>) \
  F(is, InGroups, inGroups, false, bool)                                                                      \
  F(get, VaultStatus, vaultStatus, ORVANE_ABSENT, Opt<vault::AccountVaultStatus>)                             \
  F(get, PasswordMode, passwordMode, ORVANE_ABSENT, Opt<auth::PasswordMode>)                                  \
  F(is, UseTokenPassword, useTokenPassword, false, bool)                                                      \
  F(get, SshPublicKey, sshPublicKey, ORVANE_ABSENT, Text)                                                     \
  F(is, OrvaneAdmin, orvaneAdmin, false, bool)                                                                \
  F(get, DirectoryType, directoryType, ORVANE_ABSENT, Opt<directory::AccountDirectoryType>)                   \
  F(get, DirectoryName, directoryName, ORVANE_ABSENT, Text)                                                   \
  F(is, InMultipleOrganizationalUnits, inMultipleOrganizationalUnits, false, bool)                            \
  F(is, MultipleOrganizationalUnitsExist, multipleOrganizationalUnitsExist, false, bool)                      \
  F(get, DefaultOrganizationalUnit, defaultOrganizationalUnit, ORVANE_ABSENT,                                 \
    Ref<organization::OrganizationalUnitPrimer>)

class AccountSettings : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AccountSettings, norix::restcontract::NonLinkable, "auth.AccountSettings",
                ORVANE_FIELDS_AccountSettings)
};

}  // namespace orvane::servicecontract::model::auth
