/*
 * Builds a unit's account entry from an existing account, taking over its link and username.
 */
#include "servicecontract/model/organization/OrganizationalUnitAccount.h"

#include "servicecontract/model/PrimerSupport.h"

namespace orvane::servicecontract::model::organization {

OrganizationalUnitAccount::OrganizationalUnitAccount(const auth::AccountPrimer* account) {
  // Comes first because the steps below read through the reference it returns. The directory is
  // left absent.
  const auth::AccountPrimer& a = requireReferenceSource(account, "OrganizationalUnitAccount");
  setLink(requireSelfLink(a, "OrganizationalUnitAccount"));
  setUsername(a.getUsername());
}

}  // namespace orvane::servicecontract::model::organization
