/*
 * Derives the descriptive text and the system of the link from its two references, testing each
 * before following it.
 */
#include "servicecontract/model/profile/AccessProfileProvisioning.h"

namespace orvane::servicecontract::model::profile {

// An absent part reads "null"; an absent member never makes the text fail.
std::optional<std::string> AccessProfileProvisioning::toOmschrijving() const {
  const auto& profile = getAccessProfile();
  const auto& groupOnSystem = getGroupOnSystem();
  const auto system = getSystem();
  // A present part without a name reads the same as an absent one: profile "Staff" without a group
  // on system gives "Staff - null - null".
  return (profile ? profile->getName() : std::nullopt).value_or("null") + " - " +
         (groupOnSystem ? groupOnSystem->getShortNameInSystem() : std::nullopt).value_or("null") + " - " +
         (system ? system->getName() : std::nullopt).value_or("null");
}

Ref<provisioning::ProvisionedSystemPrimer> AccessProfileProvisioning::getSystem() const {
  return getGroupOnSystem() ? getGroupOnSystem()->getSystem() : nullptr;
}

}  // namespace orvane::servicecontract::model::profile
