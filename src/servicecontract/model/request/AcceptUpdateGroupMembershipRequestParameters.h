#pragma once
// What is given with the acceptance of a request to update a membership: its end date.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AcceptModificationRequestParameters.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::LocalDate;
using norix::marshalling::Opt;

#define ORVANE_FIELDS_AcceptUpdateGroupMembershipRequestParameters(F) \
  F(get, EndDate, endDate, ORVANE_ABSENT, Opt<LocalDate>)

class AcceptUpdateGroupMembershipRequestParameters : public AcceptModificationRequestParameters {
  ORVANE_RECORD(AcceptUpdateGroupMembershipRequestParameters, AcceptModificationRequestParameters,
                "request.AcceptUpdateGroupMembershipRequestParameters",
                ORVANE_FIELDS_AcceptUpdateGroupMembershipRequestParameters)
};

}  // namespace orvane::servicecontract::model::request
