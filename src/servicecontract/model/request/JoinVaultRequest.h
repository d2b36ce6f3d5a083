#pragma once
// A request to join a group's vault.
#include <utility>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;

class JoinVaultRequest : public ModificationRequest {
  ORVANE_RECORD(JoinVaultRequest, ModificationRequest, "request.JoinVaultRequest", ORVANE_NO_FIELDS)

 public:
  JoinVaultRequest() = default;
  // A request about the given group (absent leaves the group absent).
  explicit JoinVaultRequest(Ref<group::GroupPrimer> group) : ModificationRequest(std::move(group)) {}
};

}  // namespace orvane::servicecontract::model::request
