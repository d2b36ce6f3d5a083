/*
 * Declares a record that adds a group on a system and an activation flag to an access profile
 * modification request; unlike GrantGroupOnSystemRequest, it has no field for an original
 * requester.
 */
#pragma once
// A request for the grant of a group on a provisioned system.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/provisioning/GroupOnSystem.h"
#include "servicecontract/model/request/AbstractAccessProfileModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;

// A new request requires activation until the flag is set to false, while the group starts out
// absent.
#define ORVANE_FIELDS_GrantGroupOnSystemRequestRequest(F)                               \
  F(get, GroupOnSystem, groupOnSystem, ORVANE_ABSENT, Ref<provisioning::GroupOnSystem>) \
  F(is, ActivationRequired, activationRequired, true, bool)

class GrantGroupOnSystemRequestRequest : public AbstractAccessProfileModificationRequest {
  ORVANE_RECORD(GrantGroupOnSystemRequestRequest, AbstractAccessProfileModificationRequest,
                "request.GrantGroupOnSystemRequestRequest", ORVANE_FIELDS_GrantGroupOnSystemRequestRequest)
};

}  // namespace orvane::servicecontract::model::request
