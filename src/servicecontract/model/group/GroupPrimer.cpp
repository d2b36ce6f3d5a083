/*
 * Cuts a group down to the link and name needed to refer to it, and shows that name as its display
 * text.
 */
#include "servicecontract/model/group/GroupPrimer.h"

#include "servicecontract/model/PrimerSupport.h"

namespace orvane::servicecontract::model::group {

GroupPrimer::GroupPrimer(const GroupPrimer* source) {
  const GroupPrimer& s = requireReferenceSource(source, "GroupPrimer");
  setLink(requireSelfLink(s, "GroupPrimer"));
  setName(s.getName());
}

std::optional<std::string> GroupPrimer::toOmschrijving() const { return getName(); }

}  // namespace orvane::servicecontract::model::group
