#pragma once
// What is given with the acceptance of a request to create a service account: its name.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AcceptModificationRequestParameters.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Text;

#define ORVANE_FIELDS_AcceptCreateServiceAccountRequestParameters(F) \
  F(get, UpdatedName, updatedName, ORVANE_ABSENT, Text)

class AcceptCreateServiceAccountRequestParameters : public AcceptModificationRequestParameters {
  ORVANE_RECORD(AcceptCreateServiceAccountRequestParameters, AcceptModificationRequestParameters,
                "request.AcceptCreateServiceAccountRequestParameters",
                ORVANE_FIELDS_AcceptCreateServiceAccountRequestParameters)
};

}  // namespace orvane::servicecontract::model::request
