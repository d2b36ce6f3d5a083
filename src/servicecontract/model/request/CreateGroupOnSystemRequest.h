/*
 * Describes the group to be created on a system: its name there, its type, its owner and the
 * access profile it serves. The target system is not declared here but comes from
 * AbstractProvisionedSystemModificationRequest.
 */
#pragma once
// A request to create a group on a provisioned system, for an access profile or a group, owned by a group.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/profile/AccessProfilePrimer.h"
#include "servicecontract/model/provisioning/GroupOnSystemType.h"
#include "servicecontract/model/request/AbstractProvisionedSystemModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

// activationRequired starts true, so a group without required activation has to be asked for
// explicitly. The other fields start absent. The owner is a field of its own, separate from the
// group that ModificationRequest carries.
#define ORVANE_FIELDS_CreateGroupOnSystemRequest(F)                                                 \
  F(get, AccessProfile, accessProfile, ORVANE_ABSENT, Ref<profile::AccessProfilePrimer>)            \
  F(get, NameInSystem, nameInSystem, ORVANE_ABSENT, Text)                                           \
  F(get, GroupOnSystemType, groupOnSystemType, ORVANE_ABSENT, Opt<provisioning::GroupOnSystemType>) \
  F(is, ActivationRequired, activationRequired, true, bool)                                         \
  F(get, Owner, owner, ORVANE_ABSENT, Ref<group::GroupPrimer>)

class CreateGroupOnSystemRequest : public AbstractProvisionedSystemModificationRequest {
  ORVANE_RECORD(CreateGroupOnSystemRequest, AbstractProvisionedSystemModificationRequest,
                "request.CreateGroupOnSystemRequest", ORVANE_FIELDS_CreateGroupOnSystemRequest)
};

}  // namespace orvane::servicecontract::model::request
