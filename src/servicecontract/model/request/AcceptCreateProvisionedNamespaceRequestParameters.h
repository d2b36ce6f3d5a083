#pragma once
// What is given with the acceptance of a request to create a provisioned namespace: its name and its two
// distinguished names.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AcceptModificationRequestParameters.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Text;

#define ORVANE_FIELDS_AcceptCreateProvisionedNamespaceRequestParameters(F) \
  F(get, UpdatedName, updatedName, ORVANE_ABSENT, Text)                    \
  F(get, GroupDN, groupDN, ORVANE_ABSENT, Text)                            \
  F(get, ServiceAccountDN, serviceAccountDN, ORVANE_ABSENT, Text)

class AcceptCreateProvisionedNamespaceRequestParameters : public AcceptModificationRequestParameters {
  ORVANE_RECORD(AcceptCreateProvisionedNamespaceRequestParameters, AcceptModificationRequestParameters,
                "request.AcceptCreateProvisionedNamespaceRequestParameters",
                ORVANE_FIELDS_AcceptCreateProvisionedNamespaceRequestParameters)
};

}  // namespace orvane::servicecontract::model::request
