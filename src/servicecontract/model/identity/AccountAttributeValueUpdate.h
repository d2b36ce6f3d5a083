/*
 * Pairs a reference to an attribute definition with a text, as a non-linkable record that checks
 * neither of them.
 */
#pragma once
// A new value for one account attribute.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/identity/AccountAttributeDefinition.h"

namespace orvane::servicecontract::model::identity {

// Both start absent. An absent value is distinct from an empty text, although
// AccountAttributeValue::isEmpty treats the two alike.
#define ORVANE_FIELDS_AccountAttributeValueUpdate(F)                           \
  F(get, Attribute, attribute, ORVANE_ABSENT, Ref<AccountAttributeDefinition>) \
  F(get, Value, value, ORVANE_ABSENT, Text)

class AccountAttributeValueUpdate : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AccountAttributeValueUpdate, norix::restcontract::NonLinkable, "identity.AccountAttributeValueUpdate",
                ORVANE_FIELDS_AccountAttributeValueUpdate)
};

}  // namespace orvane::servicecontract::model::identity
