#pragma once
// A request to enable technical administration for a group.
#include <utility>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;

class EnableTechnicalAdministrationRequest : public ModificationRequest {
  ORVANE_RECORD(EnableTechnicalAdministrationRequest, ModificationRequest,
                "request.EnableTechnicalAdministrationRequest", ORVANE_NO_FIELDS)

 public:
  EnableTechnicalAdministrationRequest() = default;
  // A request about the given group (absent leaves the group absent).
  explicit EnableTechnicalAdministrationRequest(Ref<group::GroupPrimer> group)
      : ModificationRequest(std::move(group)) {}
};

}  // namespace orvane::servicecontract::model::request
