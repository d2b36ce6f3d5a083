/*
 * Picks the description key and builds the "groups" parameter from the same list, so the
 * ".nogroups" key goes together with an empty list of names.
 */
#include "servicecontract/model/notification/RotatingPasswordRequiredNotification.h"

#include <vector>

namespace orvane::servicecontract::model::notification {

std::string RotatingPasswordRequiredNotification::getDescriptionI18NKey(const NotificationContext&) const {
  std::string key = "notification.rotatingpwdrequired.description";
  // An absent list and an empty one are treated alike; a list holding just a null entry keeps the
  // plain key.
  if (!getGroups() || getGroups()->empty()) key += ".nogroups";
  return key;
}

I18NParameters RotatingPasswordRequiredNotification::getI18NNamedParameters() const {
  std::vector<Text> names;
  // A null group still adds an absent name, which keeps the positions aligned.
  if (getGroups())
    for (const auto& group : *getGroups()) names.push_back(group ? group->getName() : std::nullopt);
  I18NParameters parameters;
  parameters.put("groups", std::move(names));
  return parameters;
}

}  // namespace orvane::servicecontract::model::notification
