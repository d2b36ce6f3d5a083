/*
 * Joins an attribute with the source and date of a value, its status and context, and the two
 * values to compare, in one non-linkable record that does no comparing itself. Its status type is
 * the one that AccountAttributeValueSelection uses, so the same isError and isOutOfSync tests fit
 * both.
 */
#pragma once
// The state of an attribute's selected value with the current and the expected value.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/identity/AccountAttributeDefinition.h"
#include "servicecontract/model/identity/AccountAttributeSource.h"
#include "servicecontract/model/identity/AccountAttributeValueSelectionStatus.h"

namespace orvane::servicecontract::model::identity {

using norix::marshalling::Instant;

// Everything starts absent; a missing status is not the same as UNKNOWN, which is a constant of
// its own. Status, context and current value also occur in AccountAttributeValueSelection, but the
// lists are separate and a change to one does not reach the other.
#define ORVANE_FIELDS_AccountAttributeValueSummary(F)                              \
  F(get, Attribute, attribute, ORVANE_ABSENT, Ref<AccountAttributeDefinition>)     \
  F(get, Source, source, ORVANE_ABSENT, Opt<AccountAttributeSource>)               \
  F(get, Date, date, ORVANE_ABSENT, Opt<Instant>)                                  \
  F(get, ExpectedValue, expectedValue, ORVANE_ABSENT, Text)                        \
  F(get, Status, status, ORVANE_ABSENT, Opt<AccountAttributeValueSelectionStatus>) \
  F(get, Context, context, ORVANE_ABSENT, Text)                                    \
  F(get, CurrentValue, currentValue, ORVANE_ABSENT, Text)

class AccountAttributeValueSummary : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AccountAttributeValueSummary, norix::restcontract::NonLinkable, "identity.AccountAttributeValueSummary",
                ORVANE_FIELDS_AccountAttributeValueSummary)
};

}  // namespace orvane::servicecontract::model::identity
