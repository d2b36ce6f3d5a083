/*
 * A modification request with one field of its own, a reference to the service account concerned;
 * everything else comes from ModificationRequest.
 */
#pragma once
// A request to transfer the administration of a service account.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequest.h"
#include "servicecontract/model/serviceaccount/ServiceAccountPrimer.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;

// The reference starts absent, so code that reads it must test it before following it to the
// account.
#define ORVANE_FIELDS_TransferServiceAccountAdministrationRequest(F) \
  F(get, ServiceAccount, serviceAccount, ORVANE_ABSENT, Ref<serviceaccount::ServiceAccountPrimer>)

class TransferServiceAccountAdministrationRequest : public ModificationRequest {
  ORVANE_RECORD(TransferServiceAccountAdministrationRequest, ModificationRequest,
                "request.TransferServiceAccountAdministrationRequest",
                ORVANE_FIELDS_TransferServiceAccountAdministrationRequest)
};

}  // namespace orvane::servicecontract::model::request
