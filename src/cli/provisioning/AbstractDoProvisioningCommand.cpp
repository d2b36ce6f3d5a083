#include "cli/provisioning/AbstractDoProvisioningCommand.h"

#include "cli/auth/CredentialServiceImpl.h"
#include "cli/print/TerminalText.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli::provisioning {

using norix::marshalling::Text;
using servicecontract::model::provisioning::GroupOnSystem;
using servicecontract::model::provisioning::ProvisioningStatus;

namespace {
std::string orNull(const Text& text) { return text ? *text : std::string("null"); }
}  // namespace

void AbstractDoProvisioningCommand::doRun() {
  credentials().assertUserAuthenticatedToOrvane();
  ProvisioningStatusRef answer = runProvisioningCommand();
  if (!answer) return;
  if (auto errors = extractErrorsFromProvisioningStatus(*answer)) throw norix::commons::IllegalStateException(*errors);
}

Text AbstractDoProvisioningCommand::displayName(const GroupOnSystem* groupOnSystem) {
  if (!groupOnSystem) return std::nullopt;
  if (groupOnSystem->getDisplayName()) return groupOnSystem->getDisplayName();
  return groupOnSystem->getShortNameInSystem();
}

std::optional<std::string> AbstractDoProvisioningCommand::extractErrorsFromProvisioningStatus(
    const ProvisioningStatus& status) const {
  const char* verb = isDeactivation() ? "deactivated" : "activated";
  std::string lines;
  if (const auto& groups = status.getGroups()) {
    for (const auto& entry : *groups) {
      if (!entry || !entry->getStatusReport()) continue;
      for (const auto& failed : entry->getStatusReport()->getAllErrorStatus()) {
        if (!failed) continue;
        const auto& provisioningGroup = failed->getProvisioningGroup();
        Text groupName;
        const GroupOnSystem* groupOnSystem = nullptr;
        if (provisioningGroup) {
          if (provisioningGroup->getGroup()) groupName = provisioningGroup->getGroup()->getName();
          groupOnSystem = provisioningGroup->getGroupOnSystem().get();
        }
        Text systemName;
        if (groupOnSystem && groupOnSystem->getSystem()) systemName = groupOnSystem->getSystem()->getName();
        // One line per group: the server's names are escaped so that none of them can break it.
        lines += "\nThe group " + print::escapeControls(orNull(groupName)) + " (" +
                 print::escapeControls(orNull(displayName(groupOnSystem))) + ") on " +
                 print::escapeControls(orNull(systemName)) + " could not be " + verb + ".";
      }
    }
  }
  if (lines.empty()) return std::nullopt;
  return std::string("Could not ") + (isDeactivation() ? "deactivate" : "activate") + " all groups." + lines;
}

}  // namespace orvane::cli::provisioning
