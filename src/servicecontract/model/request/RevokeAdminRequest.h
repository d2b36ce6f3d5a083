#pragma once
// A request to take the administrator role from an account.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;

#define ORVANE_FIELDS_RevokeAdminRequest(F) F(get, Admin, admin, ORVANE_ABSENT, Ref<auth::AccountPrimer>)

class RevokeAdminRequest : public ModificationRequest {
  ORVANE_RECORD(RevokeAdminRequest, ModificationRequest, "request.RevokeAdminRequest", ORVANE_FIELDS_RevokeAdminRequest)
};

}  // namespace orvane::servicecontract::model::request
