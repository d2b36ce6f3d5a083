#pragma once
// The link between a group and a client application.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/client/ClientApplicationPrimer.h"
#include "servicecontract/model/group/GroupPrimer.h"

namespace orvane::servicecontract::model::group {

using client::ClientApplicationPrimer;
using norix::marshalling::Ref;

#define ORVANE_FIELDS_GroupClient(F)                                                      \
  F(get, Client, client, ORVANE_ABSENT, Ref<ClientApplicationPrimer>)                     \
  F(get, Group, group, ORVANE_ABSENT, Ref<GroupPrimer>)                                   \
  F(get, Owner, owner, ORVANE_ABSENT, Ref<GroupPrimer>)                                   \
  F(get, TechnicalAdministrator, technicalAdministrator, ORVANE_ABSENT, Ref<GroupPrimer>) \
  F(is, ActivationRequired, activationRequired, false, bool)

class GroupClient : public norix::restcontract::Linkable {
  ORVANE_RECORD(GroupClient, norix::restcontract::Linkable, "group.GroupClient", ORVANE_FIELDS_GroupClient)

 public:
  // "<group name> - <client name>": "<hidden>" stands for a group that is not shown, "null" for a missing name.
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::group
