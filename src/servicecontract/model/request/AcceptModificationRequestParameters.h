#pragma once
// The base of the records given with the acceptance of a modification request.
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::request {

class AcceptModificationRequestParameters : public norix::restcontract::NonLinkable {
  ORVANE_ABSTRACT_RECORD(AcceptModificationRequestParameters, norix::restcontract::NonLinkable, "", ORVANE_NO_FIELDS)

 protected:
  AcceptModificationRequestParameters() = default;
};

}  // namespace orvane::servicecontract::model::request
