#pragma once
// The audit configuration of a group: the months in which it is audited.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::group {

using norix::marshalling::Month;
using norix::marshalling::Set;

#define ORVANE_FIELDS_GroupAuditConfig(F) F(get, Months, months, ORVANE_EMPTY, Set<Month>)

class GroupAuditConfig : public norix::restcontract::Linkable {
  ORVANE_RECORD(GroupAuditConfig, norix::restcontract::Linkable, "group.GroupAuditConfig",
                ORVANE_FIELDS_GroupAuditConfig)
};

}  // namespace orvane::servicecontract::model::group
