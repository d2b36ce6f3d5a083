#include "servicecontract/model/group/GroupClient.h"

namespace orvane::servicecontract::model::group {

namespace {
std::string nameOrNull(const norix::marshalling::Text& name) { return name ? *name : "null"; }
}  // namespace

std::optional<std::string> GroupClient::toOmschrijving() const {
  std::string groupPart = getGroup() ? nameOrNull(getGroup()->getName()) : "<hidden>";
  return groupPart + " - " + nameOrNull(getClient() ? getClient()->getName() : std::nullopt);
}

}  // namespace orvane::servicecontract::model::group
