#pragma once
// The reference form of a group on a provisioned system.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/provisioning/GroupOnSystemType.h"

namespace orvane::servicecontract::model::provisioning {

using norix::marshalling::Opt;
using norix::marshalling::Text;

#define ORVANE_FIELDS_GroupOnSystemPrimer(F)                        \
  F(get, Type, type, ORVANE_ABSENT, Opt<GroupOnSystemType>)         \
  F(get, Uuid, uuid, ORVANE_ABSENT, Text)                           \
  F(get, NameInSystem, nameInSystem, ORVANE_ABSENT, Text)           \
  F(get, ShortNameInSystem, shortNameInSystem, ORVANE_ABSENT, Text) \
  F(get, DisplayName, displayName, ORVANE_ABSENT, Text)

class GroupOnSystemPrimer : public norix::restcontract::Linkable {
  ORVANE_RECORD(GroupOnSystemPrimer, norix::restcontract::Linkable, "provisioning.GroupOnSystemPrimer",
                ORVANE_FIELDS_GroupOnSystemPrimer)

 public:
  // The group's name in the system (never the display name).
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::provisioning
