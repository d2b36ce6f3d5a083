#pragma once
// A request to create a service account on a provisioned system.
#include <optional>
#include <string>
#include <utility>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AbstractProvisionedSystemModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_CreateServiceAccountRequest(F) F(get, Username, username, ORVANE_ABSENT, Text)

class CreateServiceAccountRequest : public AbstractProvisionedSystemModificationRequest {
  ORVANE_RECORD(CreateServiceAccountRequest, AbstractProvisionedSystemModificationRequest,
                "request.CreateServiceAccountRequest", ORVANE_FIELDS_CreateServiceAccountRequest)

 public:
  CreateServiceAccountRequest() = default;
  // A request about the given group (absent leaves the group absent).
  explicit CreateServiceAccountRequest(Ref<group::GroupPrimer> group) { setGroup(std::move(group)); }
  // A request about the given provisioned system (absent leaves the system absent).
  explicit CreateServiceAccountRequest(Ref<provisioning::ProvisionedSystemPrimer> system) {
    setSystem(std::move(system));
  }

  // The user name of the service account to create.
  std::optional<std::string> toOmschrijving() const override { return getUsername(); }
};

}  // namespace orvane::servicecontract::model::request
