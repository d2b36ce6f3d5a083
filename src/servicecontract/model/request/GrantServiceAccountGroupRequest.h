/*
 * Declares a record that pairs a service account with a group on a system. It derives from
 * ModificationRequest directly, so unlike the requests to grant a group on a system it carries no
 * access profile.
 */
#pragma once
// A request to give a service account a group on its provisioned system.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/provisioning/GroupOnSystem.h"
#include "servicecontract/model/request/ModificationRequest.h"
#include "servicecontract/model/serviceaccount/ServiceAccountPrimer.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;

// Both references start out absent, so code that reads a request has to allow for either one
// missing.
#define ORVANE_FIELDS_GrantServiceAccountGroupRequest(F)                                \
  F(get, GroupOnSystem, groupOnSystem, ORVANE_ABSENT, Ref<provisioning::GroupOnSystem>) \
  F(get, ServiceAccount, serviceAccount, ORVANE_ABSENT, Ref<serviceaccount::ServiceAccountPrimer>)

class GrantServiceAccountGroupRequest : public ModificationRequest {
  ORVANE_RECORD(GrantServiceAccountGroupRequest, ModificationRequest, "request.GrantServiceAccountGroupRequest",
                ORVANE_FIELDS_GrantServiceAccountGroupRequest)
};

}  // namespace orvane::servicecontract::model::request
