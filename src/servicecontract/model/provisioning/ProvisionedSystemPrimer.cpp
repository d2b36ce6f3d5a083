/*
 * Builds the short reference form from another system record and supplies its display text.
 */
#include "servicecontract/model/provisioning/ProvisionedSystemPrimer.h"

#include "servicecontract/model/PrimerSupport.h"

namespace orvane::servicecontract::model::provisioning {

ProvisionedSystemPrimer::ProvisionedSystemPrimer(const ProvisionedSystemPrimer* source) {
  const ProvisionedSystemPrimer& s = requireReferenceSource(source, "ProvisionedSystemPrimer");
  setLink(requireSelfLink(s, "ProvisionedSystemPrimer"));
  // The uuid, organizational unit and permission flags are not copied, so a false flag on a
  // reference says nothing about the source.
  setActiveStatus(s.getActiveStatus());
  setName(s.getName());
  setType(s.getType());
}

std::optional<std::string> ProvisionedSystemPrimer::toOmschrijving() const { return getName(); }

}  // namespace orvane::servicecontract::model::provisioning
