#pragma once
// A request to create a group in an organisational unit.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AbstractOrganizationalUnitModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Text;

#define ORVANE_FIELDS_CreateGroupRequest(F) F(get, GroupName, groupName, ORVANE_ABSENT, Text)

class CreateGroupRequest : public AbstractOrganizationalUnitModificationRequest {
  ORVANE_RECORD(CreateGroupRequest, AbstractOrganizationalUnitModificationRequest, "request.CreateGroupRequest",
                ORVANE_FIELDS_CreateGroupRequest)

 public:
  // The name of the group to create.
  std::optional<std::string> toOmschrijving() const override { return getGroupName(); }
};

}  // namespace orvane::servicecontract::model::request
