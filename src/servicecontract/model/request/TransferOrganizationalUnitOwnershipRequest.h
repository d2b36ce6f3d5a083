#pragma once
// A request to transfer the ownership of an organisational unit.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AbstractOrganizationalUnitModificationRequest.h"

namespace orvane::servicecontract::model::request {

class TransferOrganizationalUnitOwnershipRequest : public AbstractOrganizationalUnitModificationRequest {
  ORVANE_RECORD(TransferOrganizationalUnitOwnershipRequest, AbstractOrganizationalUnitModificationRequest,
                "request.TransferOrganizationalUnitOwnershipRequest", ORVANE_NO_FIELDS)
};

}  // namespace orvane::servicecontract::model::request
