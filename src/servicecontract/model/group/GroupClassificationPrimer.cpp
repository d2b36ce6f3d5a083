/*
 * Builds the short reference form of a classification from another primer and gives the name as
 * display text.
 */
#include "servicecontract/model/group/GroupClassificationPrimer.h"

#include "servicecontract/model/PrimerSupport.h"

namespace orvane::servicecontract::model::group {

GroupClassificationPrimer::GroupClassificationPrimer(const GroupClassificationPrimer* source) {
  // The pointer becomes a reference here, before anything is read through it.
  const GroupClassificationPrimer& s = requireReferenceSource(source, "GroupClassificationPrimer");
  setLink(requireSelfLink(s, "GroupClassificationPrimer"));
  setName(s.getName());
}

std::optional<std::string> GroupClassificationPrimer::toOmschrijving() const { return getName(); }

}  // namespace orvane::servicecontract::model::group
