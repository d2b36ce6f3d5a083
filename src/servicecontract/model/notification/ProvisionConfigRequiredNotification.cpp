/*
 * Builds the "systems" message parameter from the notification's own list of systems.
 */
#include "servicecontract/model/notification/ProvisionConfigRequiredNotification.h"

namespace orvane::servicecontract::model::notification {

I18NParameters ProvisionConfigRequiredNotification::getI18NNamedParameters() const {
  std::vector<Text> names;
  // An absent list gives an empty vector, and a null entry adds an absent name, so names and
  // systems keep matching positions.
  if (getSystems())
    for (const auto& system : *getSystems()) names.push_back(system ? system->getName() : std::nullopt);
  I18NParameters parameters;
  parameters.put("systems", std::move(names));
  return parameters;
}

}  // namespace orvane::servicecontract::model::notification
