/*
 * Builds one service account reference from another and uses the name as its text.
 */
#include "servicecontract/model/serviceaccount/ServiceAccountPrimer.h"

#include "servicecontract/model/PrimerSupport.h"

namespace orvane::servicecontract::model::serviceaccount {

ServiceAccountPrimer::ServiceAccountPrimer(const ServiceAccountPrimer* source) {
  const ServiceAccountPrimer& s = requireReferenceSource(source, "ServiceAccountPrimer");
  setLink(requireSelfLink(s, "ServiceAccountPrimer"));
  // The uuid and system are not copied, so they stay absent even when the source has them.
  setActive(s.isActive());
  setName(s.getName());
  setUsername(s.getUsername());
}

std::optional<std::string> ServiceAccountPrimer::toOmschrijving() const { return getName(); }

}  // namespace orvane::servicecontract::model::serviceaccount
