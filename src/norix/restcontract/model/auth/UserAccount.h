/*
 * Declares a record that joins a subject to a nested claims record and a map of further
 * attributes; Ref, Map and Text are names taken from UserAccountInfo.h.
 */
#pragma once
// An account as an identity provider describes it.
#include <string>

#include "norix/restcontract/model/auth/UserAccountInfo.h"

namespace orvane::norix::restcontract::model::auth {

// The map holds optional texts, so an attribute can be present without a value; the map itself
// starts absent, not empty.
#define ORVANE_FIELDS_UserAccount(F)                              \
  F(get, Subject, subject, ORVANE_ABSENT, Text)                   \
  F(get, UserInfo, userInfo, ORVANE_ABSENT, Ref<UserAccountInfo>) \
  F(get, Attributes, attributes, ORVANE_ABSENT, Map<std::string, Text>)

class UserAccount : public marshalling::Record {
  ORVANE_RECORD(UserAccount, marshalling::Record, "auth.UserAccount", ORVANE_FIELDS_UserAccount)
};

}  // namespace orvane::norix::restcontract::model::auth
