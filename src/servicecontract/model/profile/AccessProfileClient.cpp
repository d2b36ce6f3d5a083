#include "servicecontract/model/profile/AccessProfileClient.h"

namespace orvane::servicecontract::model::profile {

// An absent part reads "null"; an absent member never makes the text fail.
std::optional<std::string> AccessProfileClient::toOmschrijving() const {
  const auto& profile = getAccessProfile();
  const auto& client = getClient();
  return (profile ? profile->getName() : std::nullopt).value_or("null") + " - " +
         (client ? client->getName() : std::nullopt).value_or("null");
}

}  // namespace orvane::servicecontract::model::profile
