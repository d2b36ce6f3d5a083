/*
 * The linkable base that IdentitySource extends, so a pointer to a full source of any kind fits
 * the reference constructor, which leaves the mappings and the kind's own members behind.
 */
#pragma once
// The reference form of an identity source.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/identitysource/IdentitySourceType.h"

namespace orvane::servicecontract::model::identitysource {

using norix::marshalling::Opt;
using norix::marshalling::Text;

// Active starts as true; the others start absent.
#define ORVANE_FIELDS_IdentitySourcePrimer(F) \
  F(is, Active, active, true, bool)           \
  F(get, Uuid, uuid, ORVANE_ABSENT, Text)     \
  F(get, Name, name, ORVANE_ABSENT, Text)     \
  F(get, Type, type, ORVANE_ABSENT, Opt<IdentitySourceType>)

class IdentitySourcePrimer : public norix::restcontract::Linkable {
  ORVANE_RECORD(IdentitySourcePrimer, norix::restcontract::Linkable, "identitysource.IdentitySourcePrimer",
                ORVANE_FIELDS_IdentitySourcePrimer)

 public:
  // Has to be spelled out, because the constructor below suppresses the implicit one and the
  // defaulted constructor of IdentitySource needs it.
  IdentitySourcePrimer() = default;
  // Reference constructor: the source's "self" link (required), active, name and type.
  explicit IdentitySourcePrimer(const IdentitySourcePrimer* source);

  // The name, or absent when there is none.
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::identitysource
