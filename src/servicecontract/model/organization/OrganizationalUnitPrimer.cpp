/*
 * Reduces an organizational unit to its reference form and gives its display text.
 */
#include "servicecontract/model/organization/OrganizationalUnitPrimer.h"

#include "servicecontract/model/PrimerSupport.h"

namespace orvane::servicecontract::model::organization {

// The source may be a full OrganizationalUnit; its owner, parent and settings are dropped.
OrganizationalUnitPrimer::OrganizationalUnitPrimer(const OrganizationalUnitPrimer* source) {
  const OrganizationalUnitPrimer& s = requireReferenceSource(source, "OrganizationalUnitPrimer");
  setLink(requireSelfLink(s, "OrganizationalUnitPrimer"));
  setUuid(s.getUuid());
  setName(s.getName());
}

// Absent when the unit has no name; there is no fallback to the uuid.
std::optional<std::string> OrganizationalUnitPrimer::toOmschrijving() const { return getName(); }

}  // namespace orvane::servicecontract::model::organization
