#pragma once
// The body of a vault unlock: the password that opens the vault.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::vault {

using norix::marshalling::Text;

#define ORVANE_FIELDS_VaultUnlock(F) F(get, Password, password, ORVANE_ABSENT, Text)

class VaultUnlock : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(VaultUnlock, norix::restcontract::NonLinkable, "vault.VaultUnlock", ORVANE_FIELDS_VaultUnlock)

 public:
  VaultUnlock() = default;
  explicit VaultUnlock(std::string password) { setPassword(std::move(password)); }
};

}  // namespace orvane::servicecontract::model::vault
