#pragma once
// Accounts as the account query shows them: one row (uuid, username, display name) or one section per account.
#include <memory>
#include <vector>

#include "cli/print/CLIObjectPrinter.h"
#include "servicecontract/model/auth/Account.h"

namespace orvane::cli::print {

using AccountList = std::vector<std::shared_ptr<servicecontract::model::auth::Account>>;
using AccountRef = std::shared_ptr<servicecontract::model::auth::Account>;

class AccountPrinter : public CLIObjectPrinter<AccountList, AccountRef> {
 public:
  std::vector<std::string> headers(const AccountList&) const override;
  std::vector<OutputLine> sectionDetails(const AccountRef& account) const override;
  // The account's display text.
  Text sectionHeader(const AccountRef& account) const override;
  std::vector<AccountRef> toElements(const AccountList& accounts) const override;
  Cells values(const AccountRef& account) const override;
};

}  // namespace orvane::cli::print
