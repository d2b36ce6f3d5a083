#include "servicecontract/model/group/ProvisioningGroup.h"

namespace orvane::servicecontract::model::group {

namespace {
std::string nameOrNull(const norix::marshalling::Text& name) { return name ? *name : "null"; }
}  // namespace

Ref<ProvisionedSystemPrimer> ProvisioningGroup::getSystem() const {
  return getGroupOnSystem() ? getGroupOnSystem()->getSystem() : nullptr;
}

std::optional<std::string> ProvisioningGroup::toOmschrijving() const {
  std::string groupPart = getGroup() ? nameOrNull(getGroup()->getName()) : "<hidden>";
  auto system = getSystem();
  return groupPart + " - " + nameOrNull(system ? system->getName() : std::nullopt);
}

}  // namespace orvane::servicecontract::model::group
