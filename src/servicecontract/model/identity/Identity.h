/*
 * A linkable record of optional texts, each absent until set, that neither validates them nor
 * derives one from another.
 */
#pragma once
// The names, private e-mail address and telephone numbers of the person behind an account.
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::identity {

using norix::marshalling::Text;

// DisplayName is stored by itself and not composed from the given, middle and family names, so
// changing one of those leaves it as it was. Only the private e-mail address has a member here.
#define ORVANE_FIELDS_Identity(F)                         \
  F(get, DisplayName, displayName, ORVANE_ABSENT, Text)   \
  F(get, GivenName, givenName, ORVANE_ABSENT, Text)       \
  F(get, MiddleName, middleName, ORVANE_ABSENT, Text)     \
  F(get, FamilyName, familyName, ORVANE_ABSENT, Text)     \
  F(get, PrivateEmail, privateEmail, ORVANE_ABSENT, Text) \
  F(get, Telephone, telephone, ORVANE_ABSENT, Text)       \
  F(get, PrivateTelephone, privateTelephone, ORVANE_ABSENT, Text)

class Identity : public norix::restcontract::Linkable {
  ORVANE_RECORD(Identity, norix::restcontract::Linkable, "identity.Identity", ORVANE_FIELDS_Identity)
};

}  // namespace orvane::servicecontract::model::identity
