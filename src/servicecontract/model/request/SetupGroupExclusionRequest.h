#pragma once
// A request to set up (or end) an exclusion between the requesting group and another.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;

#define ORVANE_FIELDS_SetupGroupExclusionRequest(F) \
  F(is, Connect, connect, false, bool)              \
  F(get, RequestingGroup, requestingGroup, ORVANE_ABSENT, Ref<group::GroupPrimer>)

class SetupGroupExclusionRequest : public ModificationRequest {
  ORVANE_RECORD(SetupGroupExclusionRequest, ModificationRequest, "request.SetupGroupExclusionRequest",
                ORVANE_FIELDS_SetupGroupExclusionRequest)

 public:
  // A request that connects is reviewed, one that disconnects is not; the kind is not consulted.
  bool isReviewed() const override { return isConnect(); }
};

}  // namespace orvane::servicecontract::model::request
