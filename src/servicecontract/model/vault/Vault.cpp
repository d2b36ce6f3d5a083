/*
 * Uses the vault's name as its text, absent when unnamed.
 */
#include "servicecontract/model/vault/Vault.h"

namespace orvane::servicecontract::model::vault {

std::optional<std::string> Vault::toOmschrijving() const { return getName(); }

}  // namespace orvane::servicecontract::model::vault
