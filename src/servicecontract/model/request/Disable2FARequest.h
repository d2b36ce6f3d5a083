#pragma once
// A request to switch off an account's two-factor authentication.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Text;

#define ORVANE_FIELDS_Disable2FARequest(F) F(get, Subject, subject, ORVANE_ABSENT, Text)

class Disable2FARequest : public ModificationRequest {
  ORVANE_RECORD(Disable2FARequest, ModificationRequest, "request.Disable2FARequest", ORVANE_FIELDS_Disable2FARequest)
};

}  // namespace orvane::servicecontract::model::request
