#pragma once
// The OAuth 2.0 permission scopes of the contract. A scope's text form is its constant name in lower case.
#include <optional>
#include <string>

#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::auth {

#define ORVANE_CONSTANTS_PermissionScope(E) \
  E(PROFILE) E(MANAGE_ACCOUNT) E(PROVISIONING) E(ACCESS_VAULT) E(GROUP_ADMIN) E(GLOBAL_ADMIN) E(AUDITOR)
ORVANE_ENUM(PermissionScope, ORVANE_CONSTANTS_PermissionScope)

// The scope's text form, e.g. "access_vault".
std::string getScope(PermissionScope scope);
// The scope named by the text in any letter case; nothing is trimmed. An unknown text fails with
// IllegalArgumentException, an absent one with NullPointerException.
PermissionScope fromScope(const std::optional<std::string>& text);
// As fromScope, but an unknown or absent text gives an empty result instead of failing.
std::optional<PermissionScope> fromScopeIfPresent(const std::optional<std::string>& text);

}  // namespace orvane::servicecontract::model::auth
