#pragma once
// A request to create a namespace on a provisioned system.
#include <optional>
#include <string>
#include <utility>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AbstractProvisionedSystemModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_CreateProvisionedNamespaceRequest(F) F(get, NamespaceName, namespaceName, ORVANE_ABSENT, Text)

class CreateProvisionedNamespaceRequest : public AbstractProvisionedSystemModificationRequest {
  ORVANE_RECORD(CreateProvisionedNamespaceRequest, AbstractProvisionedSystemModificationRequest,
                "request.CreateProvisionedNamespaceRequest", ORVANE_FIELDS_CreateProvisionedNamespaceRequest)

 public:
  CreateProvisionedNamespaceRequest() = default;
  // A request about the given group (absent leaves the group absent).
  explicit CreateProvisionedNamespaceRequest(Ref<group::GroupPrimer> group) { setGroup(std::move(group)); }

  // The name of the namespace to create.
  std::optional<std::string> toOmschrijving() const override { return getNamespaceName(); }
};

}  // namespace orvane::servicecontract::model::request
