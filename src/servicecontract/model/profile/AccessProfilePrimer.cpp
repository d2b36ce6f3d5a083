/*
 * Fills a new reference from an existing one; the source passes its check before its link and name
 * are read, and the uuid stays absent.
 */
#include "servicecontract/model/profile/AccessProfilePrimer.h"

#include "servicecontract/model/PrimerSupport.h"

namespace orvane::servicecontract::model::profile {

AccessProfilePrimer::AccessProfilePrimer(const AccessProfilePrimer* source) {
  const AccessProfilePrimer& s = requireReferenceSource(source, "AccessProfilePrimer");
  setLink(requireSelfLink(s, "AccessProfilePrimer"));
  setName(s.getName());
}

std::optional<std::string> AccessProfilePrimer::toOmschrijving() const { return getName(); }

}  // namespace orvane::servicecontract::model::profile
