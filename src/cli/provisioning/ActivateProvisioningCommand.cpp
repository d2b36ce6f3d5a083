/*
 * Activates a group by reading its status, moving the end time of its first entry and sending the
 * whole status back. The reason and permission checks come before the change, so a refused
 * activation sends no update.
 */
#include "cli/provisioning/ActivateProvisioningCommand.h"

#include <chrono>

#include "cli/CLIEnvironment.h"
#include "cli/rest/AccountRestClient.h"
#include "norix/commons/Exceptions.h"
#include "servicecontract/model/request/AuthorizingGroupType.h"

namespace orvane::cli::provisioning {

using norix::commons::IllegalArgumentException;
using servicecontract::model::request::AuthorizingGroupType;

void ActivateProvisioningCommand::declare(parser::CommandOptions& options) {
  AbstractDoProvisioningCommand::declare(options);
  // Being required is what allows runProvisioningCommand to dereference groupUuid_ unchecked.
  options.value("--group", groupUuid_, "The group to activate (UUID).").require().exactLength(36).once();
  options
      .value("--minutes", durationInMinutes_,
             "The length of time the group should be activated (in minutes). The default is 60 minutes (1 hour).")
      .range(1, 720)
      .once();
  options.value("--reason", reason_, "The reason to use for activation.").maxLength(255).once();
}

ProvisioningStatusRef ActivateProvisioningCommand::runProvisioningCommand() {
  const std::string uuid = groupUuid_->str();
  ProvisioningStatusRef status = accountClient().getProvisioningStatus(std::nullopt, groupUuid_);

  // The first entry of the group is the one activated.
  GroupProvisioningStatusRef entry = entriesOfGroup(*status, *groupUuid_).front();

  const auto& group = *entry->getGroup();
  // An empty --reason counts as none.
  if (group.isRecordTrail() && (!reason_ || reason_->empty()))
    throw IllegalArgumentException("Reason is required for activation of the group with UUID " + uuid);
  const auto& types = group.getAuthorizingGroupTypes();
  if (types && types->contains(AuthorizingGroupType::PROVISIONING)) {
    const auto& permissionEnd = entry->getProvisioningPermissionEndTime();
    // A missing end time means no permission; one equal to the current moment still passes.
    if (!permissionEnd || *permissionEnd < env().now())
      throw IllegalArgumentException("Permission is required for activation of the group with UUID " + uuid);
  }

  // The entry is shared with status, so this change is part of the update sent next. With the
  // default of 60, the end lies one hour from now.
  entry->setProvisioningEndTime(env().now() + std::chrono::minutes(durationInMinutes_));
  return accountClient().updateProvisioningStatus(*status, reason_);
}

}  // namespace orvane::cli::provisioning
