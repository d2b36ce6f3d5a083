#pragma once
// A named counter kept by the server that hands out numbers in a fixed range (the uid and gid numbers of LDAP
// systems).
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::provisioning {

using norix::marshalling::Text;

#define ORVANE_FIELDS_ProvisionNumberSequence(F) \
  F(get, Name, name, ORVANE_ABSENT, Text)        \
  F(get, NextID, nextID, 2001, std::int64_t)

class ProvisionNumberSequence : public norix::restcontract::Linkable {
  ORVANE_RECORD(ProvisionNumberSequence, norix::restcontract::Linkable, "provisioning.ProvisionNumberSequence",
                ORVANE_FIELDS_ProvisionNumberSequence)

 public:
  // The sequence's name, absent while it has none.
  std::optional<std::string> toOmschrijving() const override { return m_name; }
};

}  // namespace orvane::servicecontract::model::provisioning
