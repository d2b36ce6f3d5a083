/*
 * Passes the inherited search options to the account client and prints the accounts gathered from
 * its pages.
 */
#include "cli/query/QueryAccountsCommand.h"

#include "cli/print/AccountPrinter.h"
#include "cli/rest/AccountRestClient.h"

namespace orvane::cli::query {

void QueryAccountsCommand::doRun() {
  auto accounts = accountClient().query(name_, uuid_, matches_, query_);
  print(accounts, print::AccountPrinter());
}

}  // namespace orvane::cli::query
