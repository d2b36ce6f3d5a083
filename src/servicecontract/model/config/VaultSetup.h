/*
 * Bundles a recovery key record, held by reference, with a password; both start absent, so a
 * reader must check each before using it.
 */
#pragma once
// A vault recovery key together with a maintenance password.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/config/VaultRecoveryKey.h"

namespace orvane::servicecontract::model::config {

using norix::marshalling::Ref;
using norix::marshalling::Text;

// Each entry gives the getter prefix, accessor suffix, member name, initial value and type.
#define ORVANE_FIELDS_VaultSetup(F)                                                \
  F(get, VaultRecoveryKey, vaultRecoveryKey, ORVANE_ABSENT, Ref<VaultRecoveryKey>) \
  F(get, MaintenancePassword, maintenancePassword, ORVANE_ABSENT, Text)

class VaultSetup : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(VaultSetup, norix::restcontract::NonLinkable, "config.VaultSetup", ORVANE_FIELDS_VaultSetup)
};

}  // namespace orvane::servicecontract::model::config
