/*
 * Picks the list of choices from the two flags and the member's rights.
 */
#include "servicecontract/model/audit/AuditAccountAction.h"

#include "norix/commons/Exceptions.h"

namespace orvane::servicecontract::model::audit {

std::vector<AuditAccountAction> getOptions(norix::marshalling::Opt<group::GroupRights> rights, bool approveOrRemoveOnly,
                                           bool connectNested) {
  using A = AuditAccountAction;
  // Decided before the rights are looked at, so they may be absent here; connectNested has no
  // effect either.
  if (approveOrRemoveOnly) return {A::APPROVE, A::REMOVE};
  A last = connectNested ? A::CONNECT_NESTED : A::REMOVE;
  // NORMAL with connectNested gives APPROVE, CHANGE_TO_MANAGER, CONNECT_NESTED.
  if (rights == group::GroupRights::MANAGER) return {A::APPROVE, A::CHANGE_TO_NORMAL, last};
  if (rights == group::GroupRights::NORMAL) return {A::APPROVE, A::CHANGE_TO_MANAGER, last};
  throw norix::commons::IllegalStateException();
}

}  // namespace orvane::servicecontract::model::audit
