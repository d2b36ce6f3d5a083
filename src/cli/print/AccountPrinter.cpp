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
  // Built in place: a list written as braces would be copied once more into the vector, values and all.
  std::vector<OutputLine> lines;
  lines.reserve(7);
  lines.emplace_back("UUID", account->getUuid());
  lines.emplace_back("Username", account->getUsername());
  lines.emplace_back("Display name", account->getDisplayName());
  lines.emplace_back("Email", account->getEmail());
  lines.emplace_back("Validity", textOf(account->getValidity()));
  lines.emplace_back("Directory name", account->getDirectoryName());
  lines.emplace_back("ID in directory", account->getIdInDirectory());
  return lines;
}

}  // namespace orvane::cli::print
