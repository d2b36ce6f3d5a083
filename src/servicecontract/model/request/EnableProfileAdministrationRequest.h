#pragma once
// A request to enable profile administration for a group.
#include <utility>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;

class EnableProfileAdministrationRequest : public ModificationRequest {
  ORVANE_RECORD(EnableProfileAdministrationRequest, ModificationRequest, "request.EnableProfileAdministrationRequest",
                ORVANE_NO_FIELDS)

 public:
  EnableProfileAdministrationRequest() = default;
  // A request about the given group (absent leaves the group absent).
  explicit EnableProfileAdministrationRequest(Ref<group::GroupPrimer> group) : ModificationRequest(std::move(group)) {}
};

}  // namespace orvane::servicecontract::model::request
