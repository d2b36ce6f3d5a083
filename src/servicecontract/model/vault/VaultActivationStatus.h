#pragma once
// Whether a vault needs activation and whether it has been activated.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::vault {

#define ORVANE_FIELDS_VaultActivationStatus(F)               \
  F(is, ActivationRequired, activationRequired, false, bool) \
  F(is, Activated, activated, false, bool)

class VaultActivationStatus : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(VaultActivationStatus, norix::restcontract::NonLinkable, "vault.VaultActivationStatus",
                ORVANE_FIELDS_VaultActivationStatus)
};

}  // namespace orvane::servicecontract::model::vault
