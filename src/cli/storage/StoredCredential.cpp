#include "cli/storage/StoredCredential.h"

#include "cli/BuildSettings.h"

namespace orvane::cli::storage {

std::optional<std::string> StoredCredential::getTargetResourceURI() const {
  if (!m_targetClientId) return std::nullopt;
  return std::string(TARGET_RESOURCE_PREFIX) + *m_targetClientId;
}

bool StoredCredential::isClientSecretRequired() const {
  return !(m_clientId && *m_clientId == build::kBuiltInClientId);
}

}  // namespace orvane::cli::storage
