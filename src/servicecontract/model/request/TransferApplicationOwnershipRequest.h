#pragma once
// A request to transfer the ownership of a client application.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AbstractApplicationModificationRequest.h"

namespace orvane::servicecontract::model::request {

class TransferApplicationOwnershipRequest : public AbstractApplicationModificationRequest {
  ORVANE_RECORD(TransferApplicationOwnershipRequest, AbstractApplicationModificationRequest,
                "request.TransferApplicationOwnershipRequest", ORVANE_NO_FIELDS)
};

}  // namespace orvane::servicecontract::model::request
