#pragma once
// A request to grant a permission to a client application, on a provisioned system where it has one.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/client/OAuth2ClientPermissionType.h"
#include "servicecontract/model/provisioning/ProvisionedSystemPrimer.h"
#include "servicecontract/model/request/AbstractApplicationModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Opt;
using norix::marshalling::Ref;

#define ORVANE_FIELDS_GrantClientPermissionRequest(F)                                            \
  F(get, PermissionType, permissionType, ORVANE_ABSENT, Opt<client::OAuth2ClientPermissionType>) \
  F(get, System, system, ORVANE_ABSENT, Ref<provisioning::ProvisionedSystemPrimer>)

class GrantClientPermissionRequest : public AbstractApplicationModificationRequest {
  ORVANE_RECORD(GrantClientPermissionRequest, AbstractApplicationModificationRequest,
                "request.GrantClientPermissionRequest", ORVANE_FIELDS_GrantClientPermissionRequest)
};

}  // namespace orvane::servicecontract::model::request
