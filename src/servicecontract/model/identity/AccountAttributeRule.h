/*
 * Carries the settings of a rule as a linkable record and holds no logic that picks a value from
 * the sources. One field list supplies the members: the class expands it here, and the area's
 * Records.cpp expands it again for the descriptor and codec, so the two cannot drift apart.
 */
#pragma once
// An access profile's rule for one account attribute: a priority per source of values, a script, a default
// value and whether self-service and overrides are allowed.
#include <cstdint>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/identity/AccountAttributeDefinition.h"

namespace orvane::servicecontract::model::identity {

// A row gives the accessor prefix, the two spellings of the name, the initial value and the type.
// The priorities are optional, so an unset one differs from any number; a new rule has SCIM 1,
// external source 2, directory 3 and formula 4, and updates automatically.
#define ORVANE_FIELDS_AccountAttributeRule(F)                                  \
  F(get, Attribute, attribute, ORVANE_ABSENT, Ref<AccountAttributeDefinition>) \
  F(is, Exclusive, exclusive, false, bool)                                     \
  F(is, UpdateAutomatically, updateAutomatically, true, bool)                  \
  F(get, Script, script, ORVANE_ABSENT, Text)                                  \
  F(get, PrioritySCIM, prioritySCIM, 1, Opt<std::int32_t>)                     \
  F(get, PriorityExternalSource, priorityExternalSource, 2, Opt<std::int32_t>) \
  F(get, PriorityDirectory, priorityDirectory, 3, Opt<std::int32_t>)           \
  F(get, PriorityFormula, priorityFormula, 4, Opt<std::int32_t>)               \
  F(is, AllowSelfService, allowSelfService, false, bool)                       \
  F(is, AllowOverride, allowOverride, false, bool)                             \
  F(get, DefaultValue, defaultValue, ORVANE_ABSENT, Text)

class AccountAttributeRule : public norix::restcontract::Linkable {
  ORVANE_RECORD(AccountAttributeRule, norix::restcontract::Linkable, "identity.AccountAttributeRule",
                ORVANE_FIELDS_AccountAttributeRule)
};

}  // namespace orvane::servicecontract::model::identity
