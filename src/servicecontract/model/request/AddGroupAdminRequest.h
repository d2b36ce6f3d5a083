#pragma once
// A request to make an account an administrator of a group; `privateKey` carries key material.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_AddGroupAdminRequest(F)                         \
  F(get, NewAdmin, newAdmin, ORVANE_ABSENT, Ref<auth::AccountPrimer>) \
  F(get, PrivateKey, privateKey, ORVANE_ABSENT, Text)

class AddGroupAdminRequest : public ModificationRequest {
  ORVANE_RECORD(AddGroupAdminRequest, ModificationRequest, "request.AddGroupAdminRequest",
                ORVANE_FIELDS_AddGroupAdminRequest)
};

}  // namespace orvane::servicecontract::model::request
