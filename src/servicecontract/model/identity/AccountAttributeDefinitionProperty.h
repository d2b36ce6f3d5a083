/*
 * Describes one named part of a complex attribute by a value format and two flags, a smaller
 * counterpart of AccountAttributeDefinition, whose properties list refers to these records.
 */
#pragma once
// One property of a complex account attribute.
#include <string>
#include <utility>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/identity/AccountAttributeFormat.h"

namespace orvane::servicecontract::model::identity {

using norix::marshalling::Opt;
using norix::marshalling::Text;

#define ORVANE_FIELDS_AccountAttributeDefinitionProperty(F)          \
  F(get, Name, name, ORVANE_ABSENT, Text)                            \
  F(get, Format, format, ORVANE_ABSENT, Opt<AccountAttributeFormat>) \
  F(is, Required, required, false, bool)                             \
  F(is, List, list, false, bool)

class AccountAttributeDefinitionProperty : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AccountAttributeDefinitionProperty, norix::restcontract::NonLinkable,
                "identity.AccountAttributeDefinitionProperty", ORVANE_FIELDS_AccountAttributeDefinitionProperty)

 public:
  AccountAttributeDefinitionProperty() = default;
  // The name is taken by value and moved into place, so passing a temporary costs no copy of the
  // text. The last two parameters are both bool, so swapped arguments still compile: required
  // comes first, then list.
  AccountAttributeDefinitionProperty(Text name, Opt<AccountAttributeFormat> format, bool required, bool list)
      : m_name(std::move(name)), m_format(format), m_required(required), m_list(list) {}
};

}  // namespace orvane::servicecontract::model::identity
