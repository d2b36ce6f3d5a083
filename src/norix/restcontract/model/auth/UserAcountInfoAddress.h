#pragma once
// The postal-address claim of OpenID Connect (the type's name is spelled with one "c" in "Acount").
#include "norix/marshalling/Record.h"

namespace orvane::norix::restcontract::model::auth {

using marshalling::Text;

#define ORVANE_FIELDS_UserAcountInfoAddress(F)              \
  F(get, Formatted, formatted, ORVANE_ABSENT, Text)         \
  F(get, StreetAddress, streetAddress, ORVANE_ABSENT, Text) \
  F(get, Locality, locality, ORVANE_ABSENT, Text)           \
  F(get, Region, region, ORVANE_ABSENT, Text)               \
  F(get, PostalCode, postalCode, ORVANE_ABSENT, Text)       \
  F(get, Country, country, ORVANE_ABSENT, Text)

class UserAcountInfoAddress : public marshalling::Record {
  ORVANE_RECORD(UserAcountInfoAddress, marshalling::Record, "auth.UserAcountInfoAddress",
                ORVANE_FIELDS_UserAcountInfoAddress)
};

}  // namespace orvane::norix::restcontract::model::auth
