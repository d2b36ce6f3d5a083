#pragma once
// What is given with the acceptance of a request to join a group: whether the account becomes a manager,
// and the end date of the membership.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AcceptModificationRequestParameters.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::LocalDate;
using norix::marshalling::Opt;

#define ORVANE_FIELDS_AcceptJoinGroupRequestParameters(F) \
  F(is, MakeManager, makeManager, false, bool)            \
  F(get, EndDate, endDate, ORVANE_ABSENT, Opt<LocalDate>)

class AcceptJoinGroupRequestParameters : public AcceptModificationRequestParameters {
  ORVANE_RECORD(AcceptJoinGroupRequestParameters, AcceptModificationRequestParameters,
                "request.AcceptJoinGroupRequestParameters", ORVANE_FIELDS_AcceptJoinGroupRequestParameters)
};

}  // namespace orvane::servicecontract::model::request
