#pragma once
// A request to transfer the ownership of a provisioned system.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AbstractProvisionedSystemModificationRequest.h"

namespace orvane::servicecontract::model::request {

class TransferProvisionedSystemOwnershipRequest : public AbstractProvisionedSystemModificationRequest {
  ORVANE_RECORD(TransferProvisionedSystemOwnershipRequest, AbstractProvisionedSystemModificationRequest,
                "request.TransferProvisionedSystemOwnershipRequest", ORVANE_NO_FIELDS)
};

}  // namespace orvane::servicecontract::model::request
