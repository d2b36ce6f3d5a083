#include "servicecontract/model/auth/AccountPrimer.h"

#include <string_view>

namespace orvane::servicecontract::model::auth {

std::optional<std::string> AccountPrimer::toOmschrijving() const {
  if (!m_displayName || m_displayName == m_username) return m_username;
  const std::string_view username = m_username ? std::string_view(*m_username) : std::string_view("null");
  // Of its final size at once: growing it piece by piece would hold a huge display name up to three times.
  std::string text;
  text.reserve(m_displayName->size() + username.size() + 3);
  text.append(*m_displayName).append(" (").append(username).append(")");
  return text;
}

}  // namespace orvane::servicecontract::model::auth
