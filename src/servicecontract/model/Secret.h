/*
 * Holds one optional text as a record, so that a secret travels as a named member.
 */
#pragma once
// A secret as the server returns it.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model {

using norix::marshalling::Text;

#define ORVANE_FIELDS_Secret(F) F(get, Secret, secret, ORVANE_ABSENT, Text)

class Secret : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(Secret, norix::restcontract::NonLinkable, "Secret", ORVANE_FIELDS_Secret)

 public:
  Secret() = default;
  // Explicit, so a text does not turn into a Secret unnoticed.
  explicit Secret(Text secret) { m_secret = std::move(secret); }
};

}  // namespace orvane::servicecontract::model
