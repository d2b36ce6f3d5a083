#include "servicecontract/model/client/OAuth2ClientPermission.h"

#include "norix/commons/Text.h"

namespace orvane::servicecontract::model::client {

using norix::commons::orNull;

std::optional<std::string> OAuth2ClientPermission::toOmschrijving() const {
  // Absent parts show as "null", so the text never fails on an incomplete record.
  std::string text = m_value ? std::string(norix::marshalling::enumName(*m_value)) : "null";
  if (m_forGroup) text += "(" + orNull(m_forGroup->getName()) + ")";
  if (m_forSystem) text += "(" + orNull(m_forSystem->getName()) + ")";
  return text;
}

}  // namespace orvane::servicecontract::model::client
