/*
 * Carries the limits on a session as a record with two fixed fields and an open map for further
 * named ones.
 */
#pragma once
// Constraints that a sign-in places on the session it accepts.
#include <cstdint>
#include <string>

#include "norix/marshalling/Record.h"

namespace orvane::norix::restcontract::model::auth {

using marshalling::Map;
using marshalling::Opt;
using marshalling::Text;

// `fresh` is a plain bool, so unset and false look the same; `maxAge` can be absent, which stays
// distinct from a maximum of 0.
#define ORVANE_FIELDS_UserSessionConstraints(F)            \
  F(is, Fresh, fresh, false, bool)                         \
  F(get, MaxAge, maxAge, ORVANE_ABSENT, Opt<std::int32_t>) \
  F(get, OtherConstraints, otherConstraints, ORVANE_ABSENT, Map<std::string, Text>)

class UserSessionConstraints : public marshalling::Record {
  ORVANE_RECORD(UserSessionConstraints, marshalling::Record, "auth.UserSessionConstraints",
                ORVANE_FIELDS_UserSessionConstraints)
};

}  // namespace orvane::norix::restcontract::model::auth
