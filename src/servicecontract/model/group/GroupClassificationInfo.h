/*
 * Holds one 32-bit count that starts at 0, so a count that was never set can't be told from that
 * of a classification without groups.
 */
#pragma once
// The number of groups in a classification.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::group {

#define ORVANE_FIELDS_GroupClassificationInfo(F) F(get, NrGroups, nrGroups, 0, std::int32_t)

class GroupClassificationInfo : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(GroupClassificationInfo, norix::restcontract::NonLinkable, "group.GroupClassificationInfo",
                ORVANE_FIELDS_GroupClassificationInfo)
};

}  // namespace orvane::servicecontract::model::group
