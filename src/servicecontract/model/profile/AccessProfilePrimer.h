#pragma once
// The reference form of an access profile.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::profile {

using norix::marshalling::Text;

#define ORVANE_FIELDS_AccessProfilePrimer(F) \
  F(get, Uuid, uuid, ORVANE_ABSENT, Text)    \
  F(get, Name, name, ORVANE_ABSENT, Text)

class AccessProfilePrimer : public norix::restcontract::Linkable {
  ORVANE_RECORD(AccessProfilePrimer, norix::restcontract::Linkable, "profile.AccessProfilePrimer",
                ORVANE_FIELDS_AccessProfilePrimer)

 public:
  AccessProfilePrimer() = default;
  // Reference constructor: the source's "self" link (required) and name.
  explicit AccessProfilePrimer(const AccessProfilePrimer* source);

  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::profile
