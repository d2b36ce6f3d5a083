/*
 * Builds a profile member from an existing account, taking over its link and username.
 */
#include "servicecontract/model/profile/AccessProfileAccount.h"

#include "servicecontract/model/PrimerSupport.h"

namespace orvane::servicecontract::model::profile {

AccessProfileAccount::AccessProfileAccount(const auth::AccountPrimer* account) {
  // Comes first because the later steps read through this reference. Manual stays true and
  // activation stays ACTIVE.
  const auth::AccountPrimer& a = requireReferenceSource(account, "AccessProfileAccount");
  setLink(requireSelfLink(a, "AccessProfileAccount"));
  setUsername(a.getUsername());
}

}  // namespace orvane::servicecontract::model::profile
