#pragma once
// The link between a group and a group on a provisioned system.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/provisioning/GroupOnSystem.h"
#include "servicecontract/model/provisioning/ProvisionedSystemPrimer.h"

namespace orvane::servicecontract::model::group {

using norix::marshalling::Ref;
using provisioning::GroupOnSystem;
using provisioning::ProvisionedSystemPrimer;

#define ORVANE_FIELDS_ProvisioningGroup(F)                                \
  F(get, GroupOnSystem, groupOnSystem, ORVANE_ABSENT, Ref<GroupOnSystem>) \
  F(get, Group, group, ORVANE_ABSENT, Ref<GroupPrimer>)                   \
  F(is, ActivationRequired, activationRequired, true, bool)

class ProvisioningGroup : public norix::restcontract::Linkable {
  ORVANE_RECORD(ProvisioningGroup, norix::restcontract::Linkable, "group.ProvisioningGroup",
                ORVANE_FIELDS_ProvisioningGroup)

 public:
  // The system of the group on a system; none when either is missing.
  Ref<ProvisionedSystemPrimer> getSystem() const;
  // "<group name> - <system name>": "<hidden>" stands for a group that is not shown, "null" for a missing
  // name or system.
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::group
