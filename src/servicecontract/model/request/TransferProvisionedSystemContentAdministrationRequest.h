#pragma once
// A request to transfer the administration of a provisioned system's content.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AbstractProvisionedSystemModificationRequest.h"

namespace orvane::servicecontract::model::request {

class TransferProvisionedSystemContentAdministrationRequest : public AbstractProvisionedSystemModificationRequest {
  ORVANE_RECORD(TransferProvisionedSystemContentAdministrationRequest, AbstractProvisionedSystemModificationRequest,
                "request.TransferProvisionedSystemContentAdministrationRequest", ORVANE_NO_FIELDS)
};

}  // namespace orvane::servicecontract::model::request
