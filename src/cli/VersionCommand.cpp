/*
 * Writes the build identifier before any server is asked, then requests the version of each
 * distinct server address among the stored sessions.
 */
#include "cli/VersionCommand.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cli/BuildSettings.h"
#include "cli/CLIEnvironment.h"
#include "cli/auth/CredentialServiceImpl.h"
#include "cli/rest/AuthRestClient.h"
#include "norix/commons/Text.h"

namespace orvane::cli {

using norix::commons::ServerText;

std::string VersionCommand::buildIdentifier() {
  std::string id(norix::commons::trimWhitespace(build::kBuildId));
  if (id.empty() || id == "null") return "Local build";
  return id;
}

void VersionCommand::doRun() {
  env().out() << "CLI version: " << buildIdentifier() << '\n';
  printServerVersions();
}

void VersionCommand::printServerVersions() {
  std::vector<std::string> shown;
  for (const auto& session : credentials().getAllCredentials()) {
    std::string uri = session->getUri().value_or("null");
    // Several sessions may share an address, and only the first in index order is used to ask:
    // three sessions on two servers lead to two requests.
    if (std::find(shown.begin(), shown.end(), uri) != shown.end()) continue;
    shown.push_back(uri);
    // The address comes from a file the user may have edited: shown escaped, as status shows it.
    env().out() << "Server URI: " << ServerText(uri).shown() << '\n' << "Server version: ";
    // Flushed so that the address and label are visible while the request is pending.
    env().out().flush();
    env().out() << ServerText(authClient().readVersion(*session)).shown() << '\n';
  }
}

}  // namespace orvane::cli
