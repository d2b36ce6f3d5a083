/*
 * Adds an access profile reference to ModificationRequest, so that requests such as
 * AddGroupToAccessProfileRequest need no field of their own for it.
 */
#pragma once
// The base of the requests that concern an access profile.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/profile/AccessProfilePrimer.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;

// Absent until set, so readers must handle a request without a profile.
#define ORVANE_FIELDS_AbstractAccessProfileModificationRequest(F) \
  F(get, AccessProfile, accessProfile, ORVANE_ABSENT, Ref<profile::AccessProfilePrimer>)

class AbstractAccessProfileModificationRequest : public ModificationRequest {
  ORVANE_ABSTRACT_RECORD(AbstractAccessProfileModificationRequest, ModificationRequest, "",
                         ORVANE_FIELDS_AbstractAccessProfileModificationRequest)

 protected:
  // Protected, so only derived requests can run it.
  AbstractAccessProfileModificationRequest() = default;
};

}  // namespace orvane::servicecontract::model::request
