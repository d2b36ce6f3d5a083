/*
 * A non-linkable record of three members without logic of its own. Whether its state counts as an
 * error or as out of sync is answered by isError and isOutOfSync in
 * AccountAttributeValueSelectionStatus.h.
 */
#pragma once
// The state of an attribute's selected value, with its current value.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/identity/AccountAttributeValueSelectionStatus.h"

namespace orvane::servicecontract::model::identity {

using norix::marshalling::Opt;
using norix::marshalling::Text;

// All three start absent. Those two functions take a plain status, so check that the optional one
// is present first.
#define ORVANE_FIELDS_AccountAttributeValueSelection(F)                            \
  F(get, Status, status, ORVANE_ABSENT, Opt<AccountAttributeValueSelectionStatus>) \
  F(get, Context, context, ORVANE_ABSENT, Text)                                    \
  F(get, CurrentValue, currentValue, ORVANE_ABSENT, Text)

class AccountAttributeValueSelection : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AccountAttributeValueSelection, norix::restcontract::NonLinkable,
                "identity.AccountAttributeValueSelection", ORVANE_FIELDS_AccountAttributeValueSelection)
};

}  // namespace orvane::servicecontract::model::identity
