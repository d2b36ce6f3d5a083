/*
 * Extends the general modification request with a direction, a kind of authorizing group and the
 * group that asks, declared through one field list that Records.cpp uses as well.
 */
#pragma once
// A request to connect (or disconnect) an authorizing group of a kind to the requesting group.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AuthorizingGroupType.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Opt;
using norix::marshalling::Ref;

// `connect` starts as false, so a request on which it was never set reads as one to disconnect.
// The kind and the requesting group start absent, so readers have to allow for either missing.
#define ORVANE_FIELDS_SetupAuthorizingGroupRequest(F)                                          \
  F(is, Connect, connect, false, bool)                                                         \
  F(get, AuthorizingGroupType, authorizingGroupType, ORVANE_ABSENT, Opt<AuthorizingGroupType>) \
  F(get, RequestingGroup, requestingGroup, ORVANE_ABSENT, Ref<group::GroupPrimer>)

class SetupAuthorizingGroupRequest : public ModificationRequest {
  ORVANE_RECORD(SetupAuthorizingGroupRequest, ModificationRequest, "request.SetupAuthorizingGroupRequest",
                ORVANE_FIELDS_SetupAuthorizingGroupRequest)
};

}  // namespace orvane::servicecontract::model::request
