#pragma once
// Which management actions the signed-in party may take on one account, and what it may view of it.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::auth {

#define ORVANE_FIELDS_EffectiveAccountPermissions(F)                               \
  F(is, EnableAccountAllowed, enableAccountAllowed, false, bool)                   \
  F(is, DisableAccountAllowed, disableAccountAllowed, false, bool)                 \
  F(is, DisableTwoFactorAllowed, disableTwoFactorAllowed, false, bool)             \
  F(is, UpdateCanRequestGroupsAllowed, updateCanRequestGroupsAllowed, false, bool) \
  F(is, UpdateReregistrationAllowed, updateReregistrationAllowed, false, bool)     \
  F(is, DeclineResetRequestsAllowed, declineResetRequestsAllowed, false, bool)     \
  F(is, ViewGroupsAndProfiles, viewGroupsAndProfiles, false, bool)                 \
  F(is, ViewFullAuditLog, viewFullAuditLog, false, bool)

class EffectiveAccountPermissions : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(EffectiveAccountPermissions, norix::restcontract::NonLinkable, "auth.EffectiveAccountPermissions",
                ORVANE_FIELDS_EffectiveAccountPermissions)

 public:
  EffectiveAccountPermissions() = default;
  // allAllowed grants everything; the two narrower flags each add their own group of permissions.
  EffectiveAccountPermissions(bool allAllowed, bool disableAndViewAllowed, bool twoFactorAndResetsAllowed);

  // No party may manage its own account: only the two view permissions survive.
  void disablePermissionsForOwnAccount();
};

}  // namespace orvane::servicecontract::model::auth
