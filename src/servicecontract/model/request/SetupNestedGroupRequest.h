/*
 * Extends the general modification request with a direction, the group that asks and an optional
 * action for accounts, declared through one field list that Records.cpp uses as well.
 */
#pragma once
// A request to nest (or un-nest) the requesting group, with what happens to its accounts.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/GroupNestAccountAction.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Opt;
using norix::marshalling::Ref;

// As `connect` starts as false, leaving it unset asks for un-nesting. An absent `accountAction`
// means that no action was given, which is distinct from each of the enum's constants.
#define ORVANE_FIELDS_SetupNestedGroupRequest(F)                                   \
  F(is, Connect, connect, false, bool)                                             \
  F(get, RequestingGroup, requestingGroup, ORVANE_ABSENT, Ref<group::GroupPrimer>) \
  F(get, AccountAction, accountAction, ORVANE_ABSENT, Opt<GroupNestAccountAction>)

// Unlike SetupGroupExclusionRequest, this class does not override isReviewed(), so `connect` has
// no say in it here.
class SetupNestedGroupRequest : public ModificationRequest {
  ORVANE_RECORD(SetupNestedGroupRequest, ModificationRequest, "request.SetupNestedGroupRequest",
                ORVANE_FIELDS_SetupNestedGroupRequest)
};

}  // namespace orvane::servicecontract::model::request
