/*
 * Combines a directory's status with a reason and an account count, and is carried by
 * AccountDirectorySummary as its status member.
 */
#pragma once
// The state of a directory with its reason and number of accounts.
#include <cstdint>
#include <utility>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/directory/AccountDirectoryStatus.h"

namespace orvane::servicecontract::model::directory {

using norix::marshalling::Opt;
using norix::marshalling::Text;

// Status and reason can be absent, but accounts is a plain number, so 0 may mean no accounts or a
// count that was not filled in.
#define ORVANE_FIELDS_AccountDirectoryStatusReport(F)                \
  F(get, Status, status, ORVANE_ABSENT, Opt<AccountDirectoryStatus>) \
  F(get, Reason, reason, ORVANE_ABSENT, Text)                        \
  F(get, Accounts, accounts, 0, std::int64_t)

class AccountDirectoryStatusReport : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AccountDirectoryStatusReport, norix::restcontract::NonLinkable,
                "directory.AccountDirectoryStatusReport", ORVANE_FIELDS_AccountDirectoryStatusReport)

 public:
  AccountDirectoryStatusReport() = default;
  // Leaves accounts at 0; a caller that knows the number sets it afterwards.
  AccountDirectoryStatusReport(Opt<AccountDirectoryStatus> status, Text reason)
      : m_status(status), m_reason(std::move(reason)) {}
};

}  // namespace orvane::servicecontract::model::directory
