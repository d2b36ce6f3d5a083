#pragma once
// The launchpad tile of a vault record.
#include <optional>
#include <string>

#include "servicecontract/model/launchpad/LaunchpadTile.h"
#include "servicecontract/model/vault/VaultRecordPrimer.h"

namespace orvane::servicecontract::model::launchpad {

#define ORVANE_FIELDS_VaultRecordLaunchpadTile(F) \
  F(get, VaultRecord, vaultRecord, ORVANE_ABSENT, Ref<vault::VaultRecordPrimer>)

class VaultRecordLaunchpadTile : public LaunchpadTile {
  ORVANE_RECORD(VaultRecordLaunchpadTile, LaunchpadTile, "launchpad.VaultRecordLaunchpadTile",
                ORVANE_FIELDS_VaultRecordLaunchpadTile)

 public:
  VaultRecordLaunchpadTile() : LaunchpadTile(LaunchpadTileType::VAULT_RECORD) {}
  // The vault record's name; absent without a vault record.
  std::optional<std::string> toOmschrijving() const override {
    return getVaultRecord() ? getVaultRecord()->getName() : std::nullopt;
  }
};

}  // namespace orvane::servicecontract::model::launchpad
