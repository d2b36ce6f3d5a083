/*
 * Composes the display text of a group-client link from the names of its two ends, either of which
 * may be absent.
 */
#include "servicecontract/model/group/GroupClient.h"

#include "norix/commons/Text.h"

namespace orvane::servicecontract::model::group {

using norix::commons::orNull;

std::optional<std::string> GroupClient::toOmschrijving() const {
  std::string groupPart = getGroup() ? orNull(getGroup()->getName()) : "<hidden>";
  // A group "ops" without a client gives "ops - null".
  return groupPart + " - " + orNull(getClient() ? getClient()->getName() : std::nullopt);
}

}  // namespace orvane::servicecontract::model::group
