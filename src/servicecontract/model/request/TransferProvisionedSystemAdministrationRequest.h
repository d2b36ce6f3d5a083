#pragma once
// A request to transfer the administration of a provisioned system.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AbstractProvisionedSystemModificationRequest.h"

namespace orvane::servicecontract::model::request {

class TransferProvisionedSystemAdministrationRequest : public AbstractProvisionedSystemModificationRequest {
  ORVANE_RECORD(TransferProvisionedSystemAdministrationRequest, AbstractProvisionedSystemModificationRequest,
                "request.TransferProvisionedSystemAdministrationRequest", ORVANE_NO_FIELDS)
};

}  // namespace orvane::servicecontract::model::request
