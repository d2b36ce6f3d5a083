#pragma once
// The reference form of a group; a group holds a vault, so its reference form is a vault holder.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/organization/OrganizationalUnitPrimer.h"
#include "servicecontract/model/vault/VaultHolder.h"

namespace orvane::servicecontract::model::group {

using norix::marshalling::Ref;
using norix::marshalling::Text;
using organization::OrganizationalUnitPrimer;

#define ORVANE_FIELDS_GroupPrimer(F)      \
  F(is, Admin, admin, false, bool)        \
  F(get, Uuid, uuid, ORVANE_ABSENT, Text) \
  F(get, Name, name, ORVANE_ABSENT, Text) \
  F(get, OrganizationalUnit, organizationalUnit, ORVANE_ABSENT, Ref<OrganizationalUnitPrimer>)

class GroupPrimer : public norix::restcontract::Linkable, public virtual vault::VaultHolder {
  ORVANE_RECORD(GroupPrimer, norix::restcontract::Linkable, "group.GroupPrimer", ORVANE_FIELDS_GroupPrimer)

 public:
  GroupPrimer() = default;
  // Reference constructor: the source's "self" link (required) and name; nothing else.
  explicit GroupPrimer(const GroupPrimer* source);

  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::group
