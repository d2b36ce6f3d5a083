/*
 * Adds a single text field to the access-profile request it derives from; the field list below
 * serves both the class and its entry in Records.cpp.
 */
#pragma once
// A request to remove an access profile, named by `accessProfileName`.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AbstractAccessProfileModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Text;

#define ORVANE_FIELDS_RemoveAccessProfileRequest(F) F(get, AccessProfileName, accessProfileName, ORVANE_ABSENT, Text)

class RemoveAccessProfileRequest : public AbstractAccessProfileModificationRequest {
  // The id has to match the REMOVE_ACCESS_PROFILE row in ModificationRequestType.cpp.
  ORVANE_RECORD(RemoveAccessProfileRequest, AbstractAccessProfileModificationRequest,
                "request.RemoveAccessProfileRequest", ORVANE_FIELDS_RemoveAccessProfileRequest)
};

}  // namespace orvane::servicecontract::model::request
