#pragma once
// The vault of one holder, the singular resource "vault" under the holder; its records come along only when
// the server sends them with the vault.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/vault/VaultRecord.h"

namespace orvane::servicecontract::model::vault {

using norix::marshalling::List;
using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_Vault(F)                         \
  F(is, AccessAvailable, accessAvailable, false, bool) \
  F(get, Name, name, ORVANE_ABSENT, Text)              \
  F(get, Records, records, ORVANE_ABSENT, List<Ref<VaultRecord>>)

class Vault : public norix::restcontract::Linkable {
  ORVANE_RECORD(Vault, norix::restcontract::Linkable, "vault.Vault", ORVANE_FIELDS_Vault)

 public:
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::vault
