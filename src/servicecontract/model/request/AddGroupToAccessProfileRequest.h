#pragma once
// A request to add a group to an access profile.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AbstractAccessProfileModificationRequest.h"

namespace orvane::servicecontract::model::request {

class AddGroupToAccessProfileRequest : public AbstractAccessProfileModificationRequest {
  ORVANE_RECORD(AddGroupToAccessProfileRequest, AbstractAccessProfileModificationRequest,
                "request.AddGroupToAccessProfileRequest", ORVANE_NO_FIELDS)
};

}  // namespace orvane::servicecontract::model::request
