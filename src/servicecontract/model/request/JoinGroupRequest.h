#pragma once
// A request to join a group, directly or through an access profile, until an end date.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AbstractAccessProfileModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::LocalDate;
using norix::marshalling::Opt;

#define ORVANE_FIELDS_JoinGroupRequest(F) F(get, EndDate, endDate, ORVANE_ABSENT, Opt<LocalDate>)

class JoinGroupRequest : public AbstractAccessProfileModificationRequest {
  ORVANE_RECORD(JoinGroupRequest, AbstractAccessProfileModificationRequest, "request.JoinGroupRequest",
                ORVANE_FIELDS_JoinGroupRequest)
};

}  // namespace orvane::servicecontract::model::request
