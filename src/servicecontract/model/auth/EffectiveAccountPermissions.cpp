/*
 * Turns three coarse grants into eight single permissions for one account and can afterwards
 * withdraw the management ones. The constructor fills all flags; disablePermissionsForOwnAccount
 * then only clears, so it must run after construction, as a record built anew has its flags
 * computed afresh.
 */
#include "servicecontract/model/auth/EffectiveAccountPermissions.h"

namespace orvane::servicecontract::model::auth {

// Enabling the account and changing its group-request right come from allAllowed alone. For
// example (false, true, false) sets disable account, view groups and profiles, and full audit log,
// while (false, false, true) sets disable two-factor, re-registration and declining resets.
EffectiveAccountPermissions::EffectiveAccountPermissions(bool allAllowed, bool disableAndViewAllowed,
                                                         bool twoFactorAndResetsAllowed)
    : m_enableAccountAllowed(allAllowed),
      m_disableAccountAllowed(allAllowed || disableAndViewAllowed),
      m_disableTwoFactorAllowed(allAllowed || twoFactorAndResetsAllowed),
      m_updateCanRequestGroupsAllowed(allAllowed),
      m_updateReregistrationAllowed(allAllowed || twoFactorAndResetsAllowed),
      m_declineResetRequestsAllowed(allAllowed || twoFactorAndResetsAllowed),
      m_viewGroupsAndProfiles(allAllowed || disableAndViewAllowed),
      m_viewFullAuditLog(allAllowed || disableAndViewAllowed) {}

// Clears six of the eight flags and leaves the view flags as they were, so it never grants a view
// that was missing. A new management flag must be cleared here too, or it would stay as the
// constructor set it.
void EffectiveAccountPermissions::disablePermissionsForOwnAccount() {
  m_enableAccountAllowed = false;
  m_disableAccountAllowed = false;
  m_disableTwoFactorAllowed = false;
  m_updateCanRequestGroupsAllowed = false;
  m_updateReregistrationAllowed = false;
  m_declineResetRequestsAllowed = false;
}

}  // namespace orvane::servicecontract::model::auth
