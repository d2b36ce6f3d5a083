/*
 * Carries an old secret and a regenerate flag, both optional, as one record whose members come
 * from the field list.
 */
#pragma once
// A request about generating a new secret.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model {

using norix::marshalling::Opt;
using norix::marshalling::Text;

#define ORVANE_FIELDS_GenerateSecret(F)             \
  F(get, OldSecret, oldSecret, ORVANE_ABSENT, Text) \
  F(get, Regenerate, regenerate, ORVANE_ABSENT, Opt<bool>)

class GenerateSecret : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(GenerateSecret, norix::restcontract::NonLinkable, "GenerateSecret", ORVANE_FIELDS_GenerateSecret)

 public:
  GenerateSecret() = default;
  // Takes the text by value and moves it in. An absent flag stays distinct from false.
  GenerateSecret(Text oldSecret, Opt<bool> regenerate) {
    m_oldSecret = std::move(oldSecret);
    m_regenerate = regenerate;
  }
};

}  // namespace orvane::servicecontract::model
