/*
 * Compares and hashes password metadata by value; a field added to one method must be added to the
 * other.
 */
#include "servicecontract/model/vault/PasswordMetadata.h"

#include <functional>

namespace orvane::servicecontract::model::vault {

bool PasswordMetadata::equals(const norix::marshalling::Record& other) const {
  // The cast gives null for a record of an unrelated type, which makes it unequal.
  auto* that = dynamic_cast<const PasswordMetadata*>(&other);
  if (!that) return false;
  return getHash() == that->getHash() && isDuplicate() == that->isDuplicate() &&
         isDictionary() == that->isDictionary() && getStrength() == that->getStrength();
}

std::size_t PasswordMetadata::hashCode() const {
  // With no hash, duplicate true, dictionary false and strength 3, h runs 0, 1, 31 and the result
  // is 964.
  std::size_t h = getHash() ? std::hash<std::string>{}(*getHash()) : 0;
  h = h * 31 + static_cast<std::size_t>(isDuplicate());
  h = h * 31 + static_cast<std::size_t>(isDictionary());
  return h * 31 + static_cast<std::size_t>(getStrength());
}

}  // namespace orvane::servicecontract::model::vault
