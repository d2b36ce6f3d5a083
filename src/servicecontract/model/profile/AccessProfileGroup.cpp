#include "servicecontract/model/profile/AccessProfileGroup.h"

namespace orvane::servicecontract::model::profile {

// An absent part reads "null"; an absent member never makes the text fail.
std::optional<std::string> AccessProfileGroup::toOmschrijving() const {
  const auto& profile = getAccessProfile();
  const auto& group = getGroup();
  return (profile ? profile->getName() : std::nullopt).value_or("null") + " - " +
         (group ? group->getName() : std::nullopt).value_or("null");
}

}  // namespace orvane::servicecontract::model::profile
