#pragma once
// The link between an access profile and a group.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/profile/AccessProfilePrimer.h"

namespace orvane::servicecontract::model::profile {

using norix::marshalling::Ref;

#define ORVANE_FIELDS_AccessProfileGroup(F)                    \
  F(get, Group, group, ORVANE_ABSENT, Ref<group::GroupPrimer>) \
  F(get, AccessProfile, accessProfile, ORVANE_ABSENT, Ref<AccessProfilePrimer>)

class AccessProfileGroup : public norix::restcontract::Linkable {
  ORVANE_RECORD(AccessProfileGroup, norix::restcontract::Linkable, "profile.AccessProfileGroup",
                ORVANE_FIELDS_AccessProfileGroup)

 public:
  // "<profile name> - <group name>", "null" for an absent part.
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::profile
