#pragma once
// A request to transfer the administration of a client application.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AbstractApplicationModificationRequest.h"

namespace orvane::servicecontract::model::request {

class TransferApplicationAdministrationRequest : public AbstractApplicationModificationRequest {
  ORVANE_RECORD(TransferApplicationAdministrationRequest, AbstractApplicationModificationRequest,
                "request.TransferApplicationAdministrationRequest", ORVANE_NO_FIELDS)
};

}  // namespace orvane::servicecontract::model::request
