/*
 * Declares a record with a single flag through one field list, which the class here and its
 * definition in Records.cpp both use, so the two stay in step.
 */
#pragma once
// Whether a nested membership is connected.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::group {

#define ORVANE_FIELDS_GroupAccountNesting(F) F(is, Connected, connected, false, bool)

class GroupAccountNesting : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(GroupAccountNesting, norix::restcontract::NonLinkable, "group.GroupAccountNesting",
                ORVANE_FIELDS_GroupAccountNesting)
};

}  // namespace orvane::servicecontract::model::group
