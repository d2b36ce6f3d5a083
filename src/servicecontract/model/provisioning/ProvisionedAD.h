#pragma once
// An Active Directory as a provisioned system.
#include <array>
#include <string_view>

#include "servicecontract/model/provisioning/ADSamAccountNameScheme.h"
#include "servicecontract/model/provisioning/AbstractProvisionedLDAP.h"

namespace orvane::servicecontract::model::provisioning {

// No default scheme, although the server requires one.
#define ORVANE_FIELDS_ProvisionedAD(F) \
  F(get, SamAccountNameScheme, samAccountNameScheme, ORVANE_ABSENT, Opt<ADSamAccountNameScheme>)

class ProvisionedAD : public AbstractProvisionedLDAP {
  ORVANE_RECORD(ProvisionedAD, AbstractProvisionedLDAP, "provisioning.ProvisionedAD", ORVANE_FIELDS_ProvisionedAD)

 public:
  // Directory attributes that cannot be changed, are restricted, or must be unique.
  static constexpr std::array<std::string_view, 3> UNMODIFIABLE_ATTRIBUTES{"objectClass", "unicodePwd",
                                                                           "userAccountControl"};
  static constexpr std::array<std::string_view, 4> RESTRICTED_ATTRIBUTES{"cn", "userPrincipalName", "sAMAccountName",
                                                                         "sshPublicKey"};
  static constexpr std::array<std::string_view, 3> UNIQUE_ATTRIBUTES{"cn", "userPrincipalName", "sAMAccountName"};
};

}  // namespace orvane::servicecontract::model::provisioning
