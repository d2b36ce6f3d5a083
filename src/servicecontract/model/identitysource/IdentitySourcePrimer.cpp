/*
 * Reduces an identity source to its reference form and gives the text that stands for it.
 */
#include "servicecontract/model/identitysource/IdentitySourcePrimer.h"

#include "servicecontract/model/PrimerSupport.h"

namespace orvane::servicecontract::model::identitysource {

// Taking a pointer keeps this apart from the copy constructor. The uuid is not carried over and
// stays absent.
IdentitySourcePrimer::IdentitySourcePrimer(const IdentitySourcePrimer* source) {
  const IdentitySourcePrimer& s = requireReferenceSource(source, "IdentitySourcePrimer");
  setLink(requireSelfLink(s, "IdentitySourcePrimer"));
  setActive(s.isActive());
  setName(s.getName());
  setType(s.getType());
}

std::optional<std::string> IdentitySourcePrimer::toOmschrijving() const { return getName(); }

}  // namespace orvane::servicecontract::model::identitysource
