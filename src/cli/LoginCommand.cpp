#include "cli/LoginCommand.h"

namespace orvane::cli {

void LoginCommand::declare(CommandOptions& options) {
  AbstractOrvaneCommand::declare(options);
  options
      .value("--uri", uri_,
             std::string("The root URI of the Orvane instance including protocol (i.e. ") + EXAMPLE_URI + ").")
      .once();
  options
      .value("--client-id", clientId_,
             "The client identifier as issued by Orvane. When the client-id and secret are ommitted, the internal "
             "Orvane Command Line Interface application is used.")
      .once();
  options.value("--client-secret", clientSecret_, "The client secret as issued by Orvane, use '-' for a prompt.")
      .once();
  options.flag("--store-secret", storeSecret_, "Store the client-secret on disk for subsequent calls.").once();
  options.flag("--client-credentials-grant", clientAuthentication_, "Authenticate as a client, rather than as a user.")
      .once();
  options
      .value("--target-client-id", targetClientId_,
             "Produce a login token or assertion for the specified client identifier.")
      .once();
}

void LoginCommand::doRun() { notAvailableYet(); }

}  // namespace orvane::cli
