/*
 * Uses the deleted holder's name as its text, absent when unnamed.
 */
#include "servicecontract/model/vault/DeletedVaultHolder.h"

namespace orvane::servicecontract::model::vault {

std::optional<std::string> DeletedVaultHolder::toOmschrijving() const { return getName(); }

}  // namespace orvane::servicecontract::model::vault
