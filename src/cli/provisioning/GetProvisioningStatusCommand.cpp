/*
 * Fetches the provisioning status through the account client and hands it to the printer, once a
 * signed-in user is asserted.
 */
#include "cli/provisioning/GetProvisioningStatusCommand.h"

#include "cli/auth/CredentialServiceImpl.h"
#include "cli/print/ProvisioningStatusPrinter.h"
#include "cli/rest/AccountRestClient.h"

namespace orvane::cli::provisioning {

void GetProvisioningStatusCommand::declare(parser::CommandOptions& options) {
  AbstractOrvaneOutputCommand::declare(options);
  options
      .value("--filter", filter_,
             "The group UUID or (part of) the group name to retrieve the status for. If not given, all groups are "
             "retrieved.")
      .once();
}

void GetProvisioningStatusCommand::doRun() {
  credentials().assertUserAuthenticatedToOrvane();
  // The filter goes along as plain text, be it a UUID or a name part; the separate group UUID
  // parameter stays absent.
  auto status = accountClient().getProvisioningStatus(filter_, std::nullopt);
  print(status, print::ProvisioningStatusPrinter());
}

}  // namespace orvane::cli::provisioning
