/*
 * Searches groups with the inherited options and, with --own, narrows the search by the signed-in
 * account's id.
 */
#include "cli/query/QueryGroupsCommand.h"

#include <cstdint>
#include <optional>

#include "cli/auth/CredentialServiceImpl.h"
#include "cli/print/GroupPrinter.h"
#include "cli/rest/GroupRestClient.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli::query {

void QueryGroupsCommand::declare(parser::CommandOptions& options) {
  AbstractQueryCommand::declare(options);
  options.flag("--own", own_, "Only query for the user's own groups.").once();
}

void QueryGroupsCommand::doRun() {
  // Stays absent without --own, which leaves the query unrestricted by account.
  std::optional<std::int64_t> accountId;
  if (own_) {
    // This command asserts the sign-in itself only for --own, since the id read next comes from
    // the session.
    credentials().assertUserAuthenticatedToOrvane();
    accountId = credentials().getSignedInParty().id;
    // Without the account's id the query would not be narrowed at all and would list every group.
    if (!accountId)
      throw norix::commons::IllegalStateException(
          std::string("The signed-in account of the active session is not known, login first"));
  }
  auto groups = groupClient().query(name_, uuid_, matches_, query_, accountId);
  print(groups, print::GroupPrinter());
}

}  // namespace orvane::cli::query
