#pragma once
// One vault taking part in the share of a record: its name and the kind of its holder.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/vault/VaultHolderType.h"

namespace orvane::servicecontract::model::vault {

using norix::marshalling::Opt;
using norix::marshalling::Text;

#define ORVANE_FIELDS_VaultRecordShare(F) \
  F(get, Name, name, ORVANE_ABSENT, Text) \
  F(get, Type, type, ORVANE_ABSENT, Opt<VaultHolderType>)

class VaultRecordShare : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(VaultRecordShare, norix::restcontract::NonLinkable, "vault.VaultRecordShare",
                ORVANE_FIELDS_VaultRecordShare)
};

}  // namespace orvane::servicecontract::model::vault
