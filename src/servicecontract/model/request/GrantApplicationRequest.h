#pragma once
// A request to grant a client application to an access profile or, without one, to a group.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/client/ClientApplicationPrimer.h"
#include "servicecontract/model/request/AbstractAccessProfileModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;

#define ORVANE_FIELDS_GrantApplicationRequest(F) \
  F(get, Application, application, ORVANE_ABSENT, Ref<client::ClientApplicationPrimer>)

class GrantApplicationRequest : public AbstractAccessProfileModificationRequest {
  ORVANE_RECORD(GrantApplicationRequest, AbstractAccessProfileModificationRequest, "request.GrantApplicationRequest",
                ORVANE_FIELDS_GrantApplicationRequest)
};

}  // namespace orvane::servicecontract::model::request
