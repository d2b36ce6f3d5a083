#pragma once
// The start of a password reset for a user name; not a modification request.
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Text;

#define ORVANE_FIELDS_InitiatePasswordResetRequest(F) F(get, Username, username, ORVANE_ABSENT, Text)

class InitiatePasswordResetRequest : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(InitiatePasswordResetRequest, norix::restcontract::NonLinkable, "request.InitiatePasswordResetRequest",
                ORVANE_FIELDS_InitiatePasswordResetRequest)
};

}  // namespace orvane::servicecontract::model::request
