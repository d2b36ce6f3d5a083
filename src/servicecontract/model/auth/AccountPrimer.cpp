#include "servicecontract/model/auth/AccountPrimer.h"

namespace orvane::servicecontract::model::auth {

std::optional<std::string> AccountPrimer::toOmschrijving() const {
  if (!m_displayName || m_displayName == m_username) return m_username;
  return *m_displayName + " (" + m_username.value_or("null") + ")";
}

}  // namespace orvane::servicecontract::model::auth
