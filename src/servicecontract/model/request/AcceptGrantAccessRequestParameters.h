#pragma once
// What is given with the acceptance of a request to grant access: how long the access lasts.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AcceptModificationRequestParameters.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Duration;
using norix::marshalling::Opt;

#define ORVANE_FIELDS_AcceptGrantAccessRequestParameters(F) \
  F(get, AccessDuration, accessDuration, ORVANE_ABSENT, Opt<Duration>)

class AcceptGrantAccessRequestParameters : public AcceptModificationRequestParameters {
  ORVANE_RECORD(AcceptGrantAccessRequestParameters, AcceptModificationRequestParameters,
                "request.AcceptGrantAccessRequestParameters", ORVANE_FIELDS_AcceptGrantAccessRequestParameters)
};

}  // namespace orvane::servicecontract::model::request
