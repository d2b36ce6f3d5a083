#pragma once
// A request to grant a group on a provisioned system to an access profile or a group; the server fills
// `originalRequester`.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/provisioning/GroupOnSystem.h"
#include "servicecontract/model/request/AbstractAccessProfileModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;

#define ORVANE_FIELDS_GrantGroupOnSystemRequest(F)                                      \
  F(get, GroupOnSystem, groupOnSystem, ORVANE_ABSENT, Ref<provisioning::GroupOnSystem>) \
  F(is, ActivationRequired, activationRequired, true, bool)                             \
  F(get, OriginalRequester, originalRequester, ORVANE_ABSENT, Ref<auth::AccountPrimer>)

class GrantGroupOnSystemRequest : public AbstractAccessProfileModificationRequest {
  ORVANE_RECORD(GrantGroupOnSystemRequest, AbstractAccessProfileModificationRequest,
                "request.GrantGroupOnSystemRequest", ORVANE_FIELDS_GrantGroupOnSystemRequest)
};

}  // namespace orvane::servicecontract::model::request
