#pragma once
// How serious a remark about an item is.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::mark {

#define ORVANE_CONSTANTS_ItemMarkerLevel(E) E(INFO) E(WARNING)
ORVANE_ENUM(ItemMarkerLevel, ORVANE_CONSTANTS_ItemMarkerLevel)

}  // namespace orvane::servicecontract::model::mark
