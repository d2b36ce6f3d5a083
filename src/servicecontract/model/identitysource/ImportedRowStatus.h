#pragma once
// The state of a row of an imported document.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::identitysource {

#define ORVANE_CONSTANTS_ImportedRowStatus(E) E(PROCESSING) E(INCORRECT_CELL_COUNT) E(UNMATCHED) E(DONE)
ORVANE_ENUM(ImportedRowStatus, ORVANE_CONSTANTS_ImportedRowStatus)

}  // namespace orvane::servicecontract::model::identitysource
