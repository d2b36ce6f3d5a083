#pragma once
// A request to move groups to an organisational unit; the server fills `groupCount`.
#include <cstdint>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/organization/OrganizationalUnitPrimer.h"
#include "servicecontract/model/request/AbstractOrganizationalUnitModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::List;
using norix::marshalling::Ref;

#define ORVANE_FIELDS_MoveGroupsRequest(F)                            \
  F(get, Groups, groups, ORVANE_EMPTY, List<Ref<group::GroupPrimer>>) \
  F(get, GroupCount, groupCount, 0, std::int32_t)

class MoveGroupsRequest : public AbstractOrganizationalUnitModificationRequest {
  ORVANE_RECORD(MoveGroupsRequest, AbstractOrganizationalUnitModificationRequest, "request.MoveGroupsRequest",
                ORVANE_FIELDS_MoveGroupsRequest)

 public:
  // The unit that the groups to move belong to, taken from the first group; absent without groups.
  Ref<organization::OrganizationalUnitPrimer> getSourceOrganizationalUnit() const;
};

}  // namespace orvane::servicecontract::model::request
