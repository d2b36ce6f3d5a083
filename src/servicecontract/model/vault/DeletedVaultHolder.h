#pragma once
// Stands for an account, client application or group that was deleted, as the holder of the vault it left,
// with the number of records in that vault.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/vault/VaultHolder.h"
#include "servicecontract/model/vault/VaultHolderType.h"

namespace orvane::servicecontract::model::vault {

using norix::marshalling::Opt;
using norix::marshalling::Text;

#define ORVANE_FIELDS_DeletedVaultHolder(F)               \
  F(get, Name, name, ORVANE_ABSENT, Text)                 \
  F(get, Type, type, ORVANE_ABSENT, Opt<VaultHolderType>) \
  F(get, RecordCount, recordCount, 0, std::int32_t)

class DeletedVaultHolder : public norix::restcontract::Linkable, public virtual VaultHolder {
  ORVANE_RECORD(DeletedVaultHolder, norix::restcontract::Linkable, "vault.DeletedVaultHolder",
                ORVANE_FIELDS_DeletedVaultHolder)

 public:
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::vault
