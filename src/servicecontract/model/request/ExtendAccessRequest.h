#pragma once
// A request to extend an account's access until a moment.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Instant;
using norix::marshalling::Opt;

#define ORVANE_FIELDS_ExtendAccessRequest(F) F(get, ExtendUntil, extendUntil, ORVANE_ABSENT, Opt<Instant>)

class ExtendAccessRequest : public ModificationRequest {
  ORVANE_RECORD(ExtendAccessRequest, ModificationRequest, "request.ExtendAccessRequest",
                ORVANE_FIELDS_ExtendAccessRequest)
};

}  // namespace orvane::servicecontract::model::request
