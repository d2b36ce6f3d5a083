/*
 * Adds the target system to ModificationRequest, shared by the requests to create a group, a
 * namespace or a service account on a system.
 */
#pragma once
// The base of the requests that concern a provisioned system.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/provisioning/ProvisionedSystemPrimer.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;

// Held in the reference form, so the settings declared in ProvisionedSystem are not available
// through this type.
#define ORVANE_FIELDS_AbstractProvisionedSystemModificationRequest(F) \
  F(get, System, system, ORVANE_ABSENT, Ref<provisioning::ProvisionedSystemPrimer>)

class AbstractProvisionedSystemModificationRequest : public ModificationRequest {
  ORVANE_ABSTRACT_RECORD(AbstractProvisionedSystemModificationRequest, ModificationRequest, "",
                         ORVANE_FIELDS_AbstractProvisionedSystemModificationRequest)

 protected:
  AbstractProvisionedSystemModificationRequest() = default;
};

}  // namespace orvane::servicecontract::model::request
