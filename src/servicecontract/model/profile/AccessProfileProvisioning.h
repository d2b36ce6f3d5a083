#pragma once
// The link between an access profile and a group on a provisioned system (the full group-on-system record).
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/profile/AccessProfilePrimer.h"
#include "servicecontract/model/provisioning/GroupOnSystem.h"

namespace orvane::servicecontract::model::profile {

using norix::marshalling::Ref;

#define ORVANE_FIELDS_AccessProfileProvisioning(F)                                      \
  F(get, GroupOnSystem, groupOnSystem, ORVANE_ABSENT, Ref<provisioning::GroupOnSystem>) \
  F(get, AccessProfile, accessProfile, ORVANE_ABSENT, Ref<AccessProfilePrimer>)

class AccessProfileProvisioning : public norix::restcontract::Linkable {
  ORVANE_RECORD(AccessProfileProvisioning, norix::restcontract::Linkable, "profile.AccessProfileProvisioning",
                ORVANE_FIELDS_AccessProfileProvisioning)

 public:
  // "<profile name> - <short name in system> - <system name>", "null" for an absent part.
  std::optional<std::string> toOmschrijving() const override;
  // The system of the group on system; absent when either is absent.
  Ref<provisioning::ProvisionedSystemPrimer> getSystem() const;
};

}  // namespace orvane::servicecontract::model::profile
