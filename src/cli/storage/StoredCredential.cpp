/*
 * Derives values from stored sessions without changing them: a session's target resource URI,
 * whether its client secret is required, and an index for a new session.
 */
#include "cli/storage/StoredCredential.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "cli/storage/StoredCredentials.h"

namespace orvane::cli::storage {

std::optional<std::string> StoredCredential::getTargetResourceURI() const {
  if (!m_targetClientId) return std::nullopt;
  return std::string(TARGET_RESOURCE_PREFIX) + *m_targetClientId;
}

bool StoredCredential::isClientSecretRequired(std::string_view builtInClientId) const {
  return !(m_clientId && *m_clientId == builtInClientId);
}

std::int32_t nextSessionIndex(const CredentialMap& sessions) {
  std::vector<std::int32_t> used;
  for (const auto& [key, session] : sessions) {
    used.push_back(key);
    // A key and its session's own index may differ, so both are taken; a null session still
    // reserves its key.
    if (session) used.push_back(session->getIndex());
  }
  std::int32_t highest = 0;
  for (std::int32_t index : used) highest = std::max(highest, index);
  if (highest < std::numeric_limits<std::int32_t>::max()) return highest + 1;
  std::sort(used.begin(), used.end());
  std::int32_t free = 1;
  for (std::int32_t index : used) {
    // Skips duplicates and values below 1: sorted 1, 1, 2, 5 and the maximum give 3.
    if (index < free) continue;
    if (index > free || free == std::numeric_limits<std::int32_t>::max()) break;
    ++free;
  }
  return free;
}

}  // namespace orvane::cli::storage
