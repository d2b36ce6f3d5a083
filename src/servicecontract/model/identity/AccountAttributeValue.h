#pragma once
// One value of one attribute of an account, with when it was recorded, where it came from and its status.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/identity/AccountAttributeDefinition.h"
#include "servicecontract/model/identity/AccountAttributeSource.h"
#include "servicecontract/model/identity/AccountAttributeValueStatus.h"

namespace orvane::servicecontract::model::identity {

using norix::marshalling::Instant;

#define ORVANE_FIELDS_AccountAttributeValue(F)                                 \
  F(get, Attribute, attribute, ORVANE_ABSENT, Ref<AccountAttributeDefinition>) \
  F(get, Date, date, ORVANE_ABSENT, Opt<Instant>)                              \
  F(get, Source, source, ORVANE_ABSENT, Opt<AccountAttributeSource>)           \
  F(get, Value, value, ORVANE_ABSENT, Text)                                    \
  F(is, LatestForSource, latestForSource, false, bool)                         \
  F(get, Status, status, ORVANE_ABSENT, Opt<AccountAttributeValueStatus>)      \
  F(get, Context, context, ORVANE_ABSENT, Text)

class AccountAttributeValue : public norix::restcontract::Linkable {
  ORVANE_RECORD(AccountAttributeValue, norix::restcontract::Linkable, "identity.AccountAttributeValue",
                ORVANE_FIELDS_AccountAttributeValue)

 public:
  // "<attribute's display text> - [<value>]", "null" standing in for an absent part.
  std::optional<std::string> toOmschrijving() const override;
  // Neither a value nor a context of at least one character.
  bool isEmpty() const;
};

}  // namespace orvane::servicecontract::model::identity
