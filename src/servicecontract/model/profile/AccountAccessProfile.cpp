#include "servicecontract/model/profile/AccountAccessProfile.h"

#include "servicecontract/model/PrimerSupport.h"

namespace orvane::servicecontract::model::profile {

// Not built on the reference form's own reference constructor: that one copies more than this link takes.
AccountAccessProfile::AccountAccessProfile(const AccessProfilePrimer* profile) {
  const AccessProfilePrimer& p = requireReferenceSource(profile, "AccountAccessProfile");
  setLink(requireSelfLink(p, "AccountAccessProfile"));
  setName(p.getName());
}

}  // namespace orvane::servicecontract::model::profile
