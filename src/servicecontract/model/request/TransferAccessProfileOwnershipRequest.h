#pragma once
// A request to transfer the ownership of an access profile.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AbstractAccessProfileModificationRequest.h"

namespace orvane::servicecontract::model::request {

class TransferAccessProfileOwnershipRequest : public AbstractAccessProfileModificationRequest {
  ORVANE_RECORD(TransferAccessProfileOwnershipRequest, AbstractAccessProfileModificationRequest,
                "request.TransferAccessProfileOwnershipRequest", ORVANE_NO_FIELDS)
};

}  // namespace orvane::servicecontract::model::request
