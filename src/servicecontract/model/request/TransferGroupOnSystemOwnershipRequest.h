#pragma once
// A request to transfer the ownership of a group on a provisioned system.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/provisioning/GroupOnSystem.h"
#include "servicecontract/model/provisioning/ProvisionedSystemPrimer.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;

#define ORVANE_FIELDS_TransferGroupOnSystemOwnershipRequest(F) \
  F(get, GroupOnSystem, groupOnSystem, ORVANE_ABSENT, Ref<provisioning::GroupOnSystem>)

class TransferGroupOnSystemOwnershipRequest : public ModificationRequest {
  ORVANE_RECORD(TransferGroupOnSystemOwnershipRequest, ModificationRequest,
                "request.TransferGroupOnSystemOwnershipRequest", ORVANE_FIELDS_TransferGroupOnSystemOwnershipRequest)

 public:
  // The provisioned system of the group on a system; absent when either is absent.
  Ref<provisioning::ProvisionedSystemPrimer> getSystem() const {
    return getGroupOnSystem() ? getGroupOnSystem()->getSystem() : nullptr;
  }
};

}  // namespace orvane::servicecontract::model::request
