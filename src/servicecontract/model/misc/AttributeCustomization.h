#pragma once
// A script that customizes one attribute of a record that carries a list of them, optionally tied to the
// account attribute definition it concerns.
#include <string>
#include <utility>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/identity/AccountAttributeDefinition.h"

namespace orvane::servicecontract::model::misc {

using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_AttributeCustomization(F) \
  F(get, Name, name, ORVANE_ABSENT, Text)       \
  F(get, Script, script, ORVANE_ABSENT, Text)   \
  F(get, AttributeDefinition, attributeDefinition, ORVANE_ABSENT, Ref<identity::AccountAttributeDefinition>)

class AttributeCustomization : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AttributeCustomization, norix::restcontract::NonLinkable, "misc.AttributeCustomization",
                ORVANE_FIELDS_AttributeCustomization)

 public:
  AttributeCustomization() = default;
  AttributeCustomization(Text name, Text script, Ref<identity::AccountAttributeDefinition> attributeDefinition)
      : m_name(std::move(name)), m_script(std::move(script)), m_attributeDefinition(std::move(attributeDefinition)) {}
};

}  // namespace orvane::servicecontract::model::misc
