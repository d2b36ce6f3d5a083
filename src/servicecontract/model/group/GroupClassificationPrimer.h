/*
 * Identifies a classification by uuid, name and organizational unit, and is the base that
 * GroupClassification extends with the rules.
 */
#pragma once
// The reference form of a group classification.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/organization/OrganizationalUnitPrimer.h"

namespace orvane::servicecontract::model::group {

using norix::marshalling::Ref;
using norix::marshalling::Text;
using organization::OrganizationalUnitPrimer;

// The reference constructor sets neither uuid nor organizationalUnit, so both are absent in a
// record built by it, even when the source has them.
#define ORVANE_FIELDS_GroupClassificationPrimer(F) \
  F(get, Uuid, uuid, ORVANE_ABSENT, Text)          \
  F(get, Name, name, ORVANE_ABSENT, Text)          \
  F(get, OrganizationalUnit, organizationalUnit, ORVANE_ABSENT, Ref<OrganizationalUnitPrimer>)

class GroupClassificationPrimer : public norix::restcontract::Linkable {
  ORVANE_RECORD(GroupClassificationPrimer, norix::restcontract::Linkable, "group.GroupClassificationPrimer",
                ORVANE_FIELDS_GroupClassificationPrimer)

 public:
  // A declared constructor suppresses the implicit default one, so it is asked for again here.
  GroupClassificationPrimer() = default;
  // Reference constructor: the source's "self" link (required) and name.
  explicit GroupClassificationPrimer(const GroupClassificationPrimer* source);

  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::group
