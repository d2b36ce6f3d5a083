/*
 * Declares the claims about a user as one record whose members all start absent, so a claim that
 * was not supplied stays distinct from one that is blank or false. The postal address is a nested
 * record of its own, and otherAttributes holds further name/value pairs. The using-declarations
 * also serve UserAccount.h and TempAccount.h, which name Ref without declaring it, so removing
 * that one here would break them.
 */
#pragma once
// The standard claims of OpenID Connect, in lower camel case, with `updatedAt` as an instant.
#include <string>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/model/auth/UserAcountInfoAddress.h"

namespace orvane::norix::restcontract::model::auth {

using marshalling::Instant;
using marshalling::Map;
using marshalling::Opt;
using marshalling::Ref;
using marshalling::Text;

// The two verified marks are optional booleans with three states: absent means that nothing was
// said, which a plain false would hide. As a text, birthdate can also hold a year alone, such as
// 1990, which OpenID Connect allows and a full date type could not represent.
#define ORVANE_FIELDS_UserAccountInfo(F)                                     \
  F(get, Sub, sub, ORVANE_ABSENT, Text)                                      \
  F(get, Name, name, ORVANE_ABSENT, Text)                                    \
  F(get, GivenName, givenName, ORVANE_ABSENT, Text)                          \
  F(get, FamilyName, familyName, ORVANE_ABSENT, Text)                        \
  F(get, MiddleName, middleName, ORVANE_ABSENT, Text)                        \
  F(get, Nickname, nickname, ORVANE_ABSENT, Text)                            \
  F(get, PreferredUsername, preferredUsername, ORVANE_ABSENT, Text)          \
  F(get, Profile, profile, ORVANE_ABSENT, Text)                              \
  F(get, Picture, picture, ORVANE_ABSENT, Text)                              \
  F(get, Website, website, ORVANE_ABSENT, Text)                              \
  F(get, Email, email, ORVANE_ABSENT, Text)                                  \
  F(get, EmailVerified, emailVerified, ORVANE_ABSENT, Opt<bool>)             \
  F(get, Gender, gender, ORVANE_ABSENT, Text)                                \
  F(get, Birthdate, birthdate, ORVANE_ABSENT, Text)                          \
  F(get, Zoneinfo, zoneinfo, ORVANE_ABSENT, Text)                            \
  F(get, Locale, locale, ORVANE_ABSENT, Text)                                \
  F(get, PhoneNumber, phoneNumber, ORVANE_ABSENT, Text)                      \
  F(get, PhoneNumberVerified, phoneNumberVerified, ORVANE_ABSENT, Opt<bool>) \
  F(get, Address, address, ORVANE_ABSENT, Ref<UserAcountInfoAddress>)        \
  F(get, UpdatedAt, updatedAt, ORVANE_ABSENT, Opt<Instant>)                  \
  F(get, OtherAttributes, otherAttributes, ORVANE_ABSENT, Map<std::string, Text>)

class UserAccountInfo : public marshalling::Record {
  ORVANE_RECORD(UserAccountInfo, marshalling::Record, "auth.UserAccountInfo", ORVANE_FIELDS_UserAccountInfo)
};

}  // namespace orvane::norix::restcontract::model::auth
