#pragma once
// The body of a request that sets a group's classification. The member name "classificaton" is the
// contract's own spelling.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/GroupClassificationPrimer.h"

namespace orvane::servicecontract::model::group {

using norix::marshalling::Ref;

#define ORVANE_FIELDS_GroupClassificationUpdate(F) \
  F(get, Classificaton, classificaton, ORVANE_ABSENT, Ref<GroupClassificationPrimer>)

class GroupClassificationUpdate : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(GroupClassificationUpdate, norix::restcontract::NonLinkable, "group.GroupClassificationUpdate",
                ORVANE_FIELDS_GroupClassificationUpdate)
};

}  // namespace orvane::servicecontract::model::group
