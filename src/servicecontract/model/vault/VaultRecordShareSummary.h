/*
 * Holds one parent and a list of children, both made of VaultRecordShare references, so each side
 * carries just a name and a holder type.
 */
#pragma once
// Where a shared record comes from and the vaults it is shared with.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/vault/VaultRecordShare.h"

namespace orvane::servicecontract::model::vault {

using norix::marshalling::List;
using norix::marshalling::Ref;

// The children start absent, not as an empty list, unlike a member declared with ORVANE_EMPTY.
#define ORVANE_FIELDS_VaultRecordShareSummary(F)               \
  F(get, Parent, parent, ORVANE_ABSENT, Ref<VaultRecordShare>) \
  F(get, Children, children, ORVANE_ABSENT, List<Ref<VaultRecordShare>>)

class VaultRecordShareSummary : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(VaultRecordShareSummary, norix::restcontract::NonLinkable, "vault.VaultRecordShareSummary",
                ORVANE_FIELDS_VaultRecordShareSummary)
};

}  // namespace orvane::servicecontract::model::vault
