#pragma once
// A named folder that a group's membership and provisioning entries point at.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::group {

using norix::marshalling::Text;

#define ORVANE_FIELDS_GroupFolder(F) F(get, Name, name, ORVANE_ABSENT, Text)

class GroupFolder : public norix::restcontract::Linkable {
  ORVANE_RECORD(GroupFolder, norix::restcontract::Linkable, "group.GroupFolder", ORVANE_FIELDS_GroupFolder)

 public:
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::group
