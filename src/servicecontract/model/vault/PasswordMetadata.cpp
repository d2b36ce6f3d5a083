#include "servicecontract/model/vault/PasswordMetadata.h"

namespace orvane::servicecontract::model::vault {

bool PasswordMetadata::equals(const norix::marshalling::Record& other) const {
  auto* that = dynamic_cast<const PasswordMetadata*>(&other);
  if (!that) return false;
  return getHash() == that->getHash() && isDuplicate() == that->isDuplicate() &&
         isDictionary() == that->isDictionary() && getStrength() == that->getStrength();
}

}  // namespace orvane::servicecontract::model::vault
