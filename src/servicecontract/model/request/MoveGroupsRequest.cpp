/*
 * Works out the source unit of a move from the request's group list at each call, without storing
 * it.
 */
#include "servicecontract/model/request/MoveGroupsRequest.h"

namespace orvane::servicecontract::model::request {

Ref<organization::OrganizationalUnitPrimer> MoveGroupsRequest::getSourceOrganizationalUnit() const {
  const auto& groups = getGroups();
  // The order matters: each test relies on the one before it, and the last guards the dereference
  // below.
  if (!groups || groups->empty() || !groups->front()) return nullptr;
  // Only the first group is asked; groups further down the list that belong to another unit do not
  // change the result.
  return groups->front()->getOrganizationalUnit();
}

}  // namespace orvane::servicecontract::model::request
