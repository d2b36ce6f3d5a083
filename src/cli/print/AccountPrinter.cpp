#include "cli/print/AccountPrinter.h"

namespace orvane::cli::print {

std::vector<std::string> AccountPrinter::headers(const AccountList&) const {
  return {"uuid", "username", "display name"};
}

std::vector<AccountRef> AccountPrinter::toElements(const AccountList& accounts) const {
  std::vector<AccountRef> elements;
  for (const AccountRef& account : accounts)
    if (account) elements.push_back(account);  // a null entry of the answer has nothing to show
  return elements;
}

Cells AccountPrinter::values(const AccountRef& account) const {
  return {account->getUuid(), account->getUsername(), account->getDisplayName().value_or("")};
}

Text AccountPrinter::sectionHeader(const AccountRef& account) const { return account->toOmschrijving(); }

std::vector<OutputLine> AccountPrinter::sectionDetails(const AccountRef& account) const {
  return {
      {"UUID", account->getUuid()},
      {"Username", account->getUsername()},
      {"Display name", account->getDisplayName()},
      {"Email", account->getEmail()},
      {"Validity", textOf(account->getValidity())},
      {"Directory name", account->getDirectoryName()},
      {"ID in directory", account->getIdInDirectory()},
  };
}

}  // namespace orvane::cli::print
