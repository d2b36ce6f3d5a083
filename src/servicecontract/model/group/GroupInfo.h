/*
 * Gathers the counts of a single group in one value record, all starting at 0.
 */
#pragma once
// The counts of one group.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::group {

// These counts are 32-bit, while GroupAuditingInfo holds its own nrAccounts in 64 bits, so copying
// that value into this record narrows it.
#define ORVANE_FIELDS_GroupInfo(F)                                    \
  F(get, NrAccounts, nrAccounts, 0, std::int32_t)                     \
  F(get, NrAccountsWithVault, nrAccountsWithVault, 0, std::int32_t)   \
  F(get, NrProvisionedSystems, nrProvisionedSystems, 0, std::int32_t) \
  F(get, NrClients, nrClients, 0, std::int32_t)                       \
  F(get, NrVaultRecords, nrVaultRecords, 0, std::int32_t)             \
  F(get, NrAudits, nrAudits, 0, std::int32_t)

class GroupInfo : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(GroupInfo, norix::restcontract::NonLinkable, "group.GroupInfo", ORVANE_FIELDS_GroupInfo)
};

}  // namespace orvane::servicecontract::model::group
