/*
 * Wraps a single optional locale text in a record, which can be built empty or directly from a
 * value.
 */
#pragma once
// The payload that gives an account another language and region.
#include <string>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Text;

#define ORVANE_FIELDS_AccountChangeLocale(F) F(get, Locale, locale, ORVANE_ABSENT, Text)

class AccountChangeLocale : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AccountChangeLocale, norix::restcontract::NonLinkable, "auth.AccountChangeLocale",
                ORVANE_FIELDS_AccountChangeLocale)

 public:
  // Declared explicitly because the constructor below would otherwise suppress the implicit
  // default one.
  AccountChangeLocale() = default;
  // Being explicit, it keeps a bare text from converting silently into a payload.
  explicit AccountChangeLocale(Text locale) : m_locale(std::move(locale)) {}
};

}  // namespace orvane::servicecontract::model::auth
