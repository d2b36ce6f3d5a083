#pragma once
// Whether a modification request can be carried out.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::request {

#define ORVANE_CONSTANTS_ModificationRequestReportConclusion(E) E(OK) E(CANNOT_BE_EXECUTED)
ORVANE_ENUM(ModificationRequestReportConclusion, ORVANE_CONSTANTS_ModificationRequestReportConclusion)

}  // namespace orvane::servicecontract::model::request
