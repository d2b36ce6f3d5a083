#pragma once
// The base of activate and deactivate: read the status, change it, send it back, and fail when the answer
// reports systems that could not follow.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/AbstractOrvaneOutputCommand.h"
#include "norix/marshalling/ValueTypes.h"
#include "servicecontract/model/provisioning/GroupOnSystem.h"
#include "servicecontract/model/provisioning/GroupProvisioningStatus.h"
#include "servicecontract/model/provisioning/ProvisioningStatus.h"

namespace orvane::cli::provisioning {

using ProvisioningStatusRef = std::shared_ptr<servicecontract::model::provisioning::ProvisioningStatus>;
using GroupProvisioningStatusRef = std::shared_ptr<servicecontract::model::provisioning::GroupProvisioningStatus>;

class AbstractDoProvisioningCommand : public AbstractOrvaneOutputCommand {
 public:
  // The text of every system that could not follow the update, one line each after the first sentence; absent
  // when the update went through everywhere.
  std::optional<std::string> extractErrorsFromProvisioningStatus(
      const servicecontract::model::provisioning::ProvisioningStatus& status) const;
  // The group's display name on its system, else its short name there; absent without either.
  static norix::marshalling::Text displayName(const servicecontract::model::provisioning::GroupOnSystem* groupOnSystem);

 protected:
  // What the command does to the provisioning of a group.
  enum class Change { Activation, Deactivation };
  explicit AbstractDoProvisioningCommand(Change change) : change_(change) {}

  void doRun() override;
  bool isDeactivation() const { return change_ == Change::Deactivation; }
  // Reads the status, changes it and returns what the server answered to the update.
  virtual ProvisioningStatusRef runProvisioningCommand() = 0;

  // The status's entries of the group, in the server's order; fails "Group with UUID ... does not exist" when
  // there is none.
  static std::vector<GroupProvisioningStatusRef> entriesOfGroup(
      const servicecontract::model::provisioning::ProvisioningStatus& status, const norix::marshalling::Uuid& group);

 private:
  Change change_;
};

}  // namespace orvane::cli::provisioning
