#pragma once
// A request to review a group audit.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

class ReviewAuditRequest : public ModificationRequest {
  ORVANE_RECORD(ReviewAuditRequest, ModificationRequest, "request.ReviewAuditRequest", ORVANE_NO_FIELDS)
};

}  // namespace orvane::servicecontract::model::request
