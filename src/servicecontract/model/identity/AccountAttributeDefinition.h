#pragma once
// The definition of one account attribute: built-in or custom, its value format and flags, and for a complex
// attribute its properties. Definitions have a display text and an order of their own.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/identity/AccountAttributeDefinitionProperty.h"
#include "servicecontract/model/identity/AccountAttributeFormat.h"
#include "servicecontract/model/identity/AccountAttributeSystemDefinition.h"
#include "servicecontract/model/identity/ComplexAccountAttributeHandling.h"

namespace orvane::servicecontract::model::identity {

using norix::marshalling::List;
using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_AccountAttributeDefinition(F)                                                \
  F(get, SystemDefinition, systemDefinition, ORVANE_ABSENT, Opt<AccountAttributeSystemDefinition>) \
  F(get, Name, name, ORVANE_ABSENT, Text)                                                          \
  F(get, Format, format, ORVANE_ABSENT, Opt<AccountAttributeFormat>)                               \
  F(is, Required, required, false, bool)                                                           \
  F(is, List, list, false, bool)                                                                   \
  F(is, Unique, unique, false, bool)                                                               \
  F(is, FreelyUseable, freelyUseable, false, bool)                                                 \
  F(get, PropertyHandling, propertyHandling, ORVANE_ABSENT, Opt<ComplexAccountAttributeHandling>)  \
  F(get, Properties, properties, ORVANE_EMPTY, List<Ref<AccountAttributeDefinitionProperty>>)

class AccountAttributeDefinition : public norix::restcontract::Linkable {
  ORVANE_RECORD(AccountAttributeDefinition, norix::restcontract::Linkable, "identity.AccountAttributeDefinition",
                ORVANE_FIELDS_AccountAttributeDefinition)

 public:
  AccountAttributeDefinition() = default;

  // The name of a custom attribute, else the name of its built-in constant; absent without a system definition.
  std::optional<std::string> toOmschrijving() const override;

  // By system definition (in constant order), then by name (UTF-16 code units, case-sensitive); an absent
  // member comes before every present one.
  int compareTo(const AccountAttributeDefinition& other) const;
};

}  // namespace orvane::servicecontract::model::identity
