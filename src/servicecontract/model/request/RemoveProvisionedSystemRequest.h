#pragma once
// A request to remove a provisioned system, named by `systemName`, with the deprovisioning that goes
// with it.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/provisioning/DeprovisionAction.h"
#include "servicecontract/model/request/AbstractProvisionedSystemModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Opt;
using norix::marshalling::Text;

#define ORVANE_FIELDS_RemoveProvisionedSystemRequest(F) \
  F(get, SystemName, systemName, ORVANE_ABSENT, Text)   \
  F(get, DeprovisionAction, deprovisionAction, ORVANE_ABSENT, Opt<provisioning::DeprovisionAction>)

class RemoveProvisionedSystemRequest : public AbstractProvisionedSystemModificationRequest {
  ORVANE_RECORD(RemoveProvisionedSystemRequest, AbstractProvisionedSystemModificationRequest,
                "request.RemoveProvisionedSystemRequest", ORVANE_FIELDS_RemoveProvisionedSystemRequest)
};

}  // namespace orvane::servicecontract::model::request
