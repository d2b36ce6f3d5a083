#pragma once
// A request to grant access to a group.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

class GrantAccessRequest : public ModificationRequest {
  ORVANE_RECORD(GrantAccessRequest, ModificationRequest, "request.GrantAccessRequest", ORVANE_NO_FIELDS)
};

}  // namespace orvane::servicecontract::model::request
