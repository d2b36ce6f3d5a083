/*
 * Derives the system and the display text of a link by following its references, which may be
 * absent.
 */
#include "servicecontract/model/group/ProvisioningGroup.h"

#include "norix/commons/Text.h"

namespace orvane::servicecontract::model::group {

using norix::commons::orNull;

Ref<ProvisionedSystemPrimer> ProvisioningGroup::getSystem() const {
  return getGroupOnSystem() ? getGroupOnSystem()->getSystem() : nullptr;
}

std::optional<std::string> ProvisioningGroup::toOmschrijving() const {
  std::string groupPart = getGroup() ? orNull(getGroup()->getName()) : "<hidden>";
  // Going through getSystem covers both a missing group on a system and a missing system within
  // it.
  auto system = getSystem();
  return groupPart + " - " + orNull(system ? system->getName() : std::nullopt);
}

}  // namespace orvane::servicecontract::model::group
