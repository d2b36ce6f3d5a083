#pragma once
// What is given with the acceptance of a request to create a group: its name.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AcceptModificationRequestParameters.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Text;

#define ORVANE_FIELDS_AcceptCreateGroupRequestParameters(F) F(get, UpdatedName, updatedName, ORVANE_ABSENT, Text)

class AcceptCreateGroupRequestParameters : public AcceptModificationRequestParameters {
  ORVANE_RECORD(AcceptCreateGroupRequestParameters, AcceptModificationRequestParameters,
                "request.AcceptCreateGroupRequestParameters", ORVANE_FIELDS_AcceptCreateGroupRequestParameters)
};

}  // namespace orvane::servicecontract::model::request
