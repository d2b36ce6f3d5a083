#pragma once
// An access profile: a set of accounts kept by an owner group, with its match and activation rules.
#include "servicecontract/model/directory/AccountDirectoryPrimer.h"
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/profile/AccessProfilePrimer.h"

namespace orvane::servicecontract::model::profile {

using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_AccessProfile(F)                                \
  F(get, MatchRuleScript, matchRuleScript, ORVANE_ABSENT, Text)       \
  F(get, ActivateRuleScript, activateRuleScript, ORVANE_ABSENT, Text) \
  F(get, Description, description, ORVANE_ABSENT, Text)               \
  F(get, Owner, owner, ORVANE_ABSENT, Ref<group::GroupPrimer>)        \
  F(get, Directory, directory, ORVANE_ABSENT, Ref<directory::AccountDirectoryPrimer>)

class AccessProfile : public AccessProfilePrimer {
  ORVANE_RECORD(AccessProfile, AccessProfilePrimer, "profile.AccessProfile", ORVANE_FIELDS_AccessProfile)
};

}  // namespace orvane::servicecontract::model::profile
