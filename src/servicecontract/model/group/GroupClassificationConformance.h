#pragma once
// How far a group meets the rules of its classification.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::group {

#define ORVANE_CONSTANTS_GroupClassificationConformance(E) \
  E(MATCHES_ALL_CRITERIA) E(UNMATCHED_FIXABLE_CRITERIA) E(UNMATCHED_CRITERIA)
ORVANE_ENUM(GroupClassificationConformance, ORVANE_CONSTANTS_GroupClassificationConformance)

}  // namespace orvane::servicecontract::model::group
