/*
 * Carries counts of managers, accounts and vault records beside two audit dates, as a plain value
 * record that declares no behaviour of its own.
 */
#pragma once
// The audit figures of one group.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::group {

using norix::marshalling::LocalDate;
using norix::marshalling::Opt;

// The counts start at 0 and the dates start absent, so a count that was never set reads the same
// as a true zero, while a missing date can be told from a real one.
#define ORVANE_FIELDS_GroupAuditingInfo(F)                              \
  F(get, NrManagers, nrManagers, 0, std::int64_t)                       \
  F(get, NrAccounts, nrAccounts, 0, std::int64_t)                       \
  F(get, NrDisabledManagers, nrDisabledManagers, 0, std::int64_t)       \
  F(get, NrDisabledAccounts, nrDisabledAccounts, 0, std::int64_t)       \
  F(get, AuditDueDate, auditDueDate, ORVANE_ABSENT, Opt<LocalDate>)     \
  F(get, LastAuditDate, lastAuditDate, ORVANE_ABSENT, Opt<LocalDate>)   \
  F(get, NrExpiredVaultRecords, nrExpiredVaultRecords, 0, std::int64_t) \
  F(get, NrVaultRecordsWithEndDate, nrVaultRecordsWithEndDate, 0, std::int64_t)

class GroupAuditingInfo : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(GroupAuditingInfo, norix::restcontract::NonLinkable, "group.GroupAuditingInfo",
                ORVANE_FIELDS_GroupAuditingInfo)
};

}  // namespace orvane::servicecontract::model::group
