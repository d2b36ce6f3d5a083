#pragma once
// What is given with the acceptance of a request to create a group on a system: its name.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AcceptModificationRequestParameters.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Text;

#define ORVANE_FIELDS_AcceptCreateGroupOnSystemRequestParameters(F) \
  F(get, UpdatedName, updatedName, ORVANE_ABSENT, Text)

class AcceptCreateGroupOnSystemRequestParameters : public AcceptModificationRequestParameters {
  ORVANE_RECORD(AcceptCreateGroupOnSystemRequestParameters, AcceptModificationRequestParameters,
                "request.AcceptCreateGroupOnSystemRequestParameters",
                ORVANE_FIELDS_AcceptCreateGroupOnSystemRequestParameters)
};

}  // namespace orvane::servicecontract::model::request
