#pragma once
// The reference form of an organizational unit.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::organization {

using norix::marshalling::Text;

#define ORVANE_FIELDS_OrganizationalUnitPrimer(F) \
  F(get, Uuid, uuid, ORVANE_ABSENT, Text)         \
  F(get, Name, name, ORVANE_ABSENT, Text)

class OrganizationalUnitPrimer : public norix::restcontract::Linkable {
  ORVANE_RECORD(OrganizationalUnitPrimer, norix::restcontract::Linkable, "organization.OrganizationalUnitPrimer",
                ORVANE_FIELDS_OrganizationalUnitPrimer)

 public:
  OrganizationalUnitPrimer() = default;
  // Reference constructor: the source's "self" link (required), uuid and name.
  explicit OrganizationalUnitPrimer(const OrganizationalUnitPrimer* source);

  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::organization
