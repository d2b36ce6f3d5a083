#pragma once
// The decision a reviewer takes on one member in a group audit.
#include <vector>

#include "norix/marshalling/Record.h"
#include "servicecontract/model/group/GroupRights.h"

namespace orvane::servicecontract::model::audit {

// clang-format off
#define ORVANE_CONSTANTS_AuditAccountAction(E)                                                     \
  E(APPROVE) E(ADD_AS_MANAGER) E(ADD_AS_NORMAL) E(CHANGE_TO_MANAGER) E(CHANGE_TO_NORMAL) E(REMOVE) \
  E(CONNECT_NESTED)
// clang-format on
ORVANE_ENUM(AuditAccountAction, ORVANE_CONSTANTS_AuditAccountAction)

// The actions a reviewer may choose for one member, as a new list. With `approveOrRemoveOnly` set only APPROVE and
// REMOVE; otherwise APPROVE, the change of role that the member's `rights` allow, and CONNECT_NESTED (with
// `connectNested`) or REMOVE last. Without `approveOrRemoveOnly` the rights are needed: absent rights fail with
// IllegalStateException.
std::vector<AuditAccountAction> getOptions(norix::marshalling::Opt<group::GroupRights> rights, bool approveOrRemoveOnly,
                                           bool connectNested);

}  // namespace orvane::servicecontract::model::audit
