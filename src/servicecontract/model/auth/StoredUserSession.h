/*
 * Describes one session: whose it is, from which address and client it came, and when it began and
 * was last used. It is a plain data record whose fields come from the list below.
 */
#pragma once
// A sign-in session of a user that the server keeps.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Instant;
using norix::marshalling::Opt;
using norix::marshalling::Text;

// Both times are optional, so a missing one is absent rather than some zero instant; check for
// presence before comparing or sorting by them.
#define ORVANE_FIELDS_StoredUserSession(F)                  \
  F(get, Username, username, ORVANE_ABSENT, Text)           \
  F(get, SessionId, sessionId, ORVANE_ABSENT, Text)         \
  F(get, IpAddress, ipAddress, ORVANE_ABSENT, Text)         \
  F(get, UserAgent, userAgent, ORVANE_ABSENT, Text)         \
  F(get, LoginDate, loginDate, ORVANE_ABSENT, Opt<Instant>) \
  F(get, LastUsed, lastUsed, ORVANE_ABSENT, Opt<Instant>)   \
  F(get, Location, location, ORVANE_ABSENT, Text)

// Derives from Linkable, where most records of this area are NonLinkable; changing the base means
// changing it in ORVANE_RECORD as well, which names it again.
class StoredUserSession : public norix::restcontract::Linkable {
  ORVANE_RECORD(StoredUserSession, norix::restcontract::Linkable, "auth.StoredUserSession",
                ORVANE_FIELDS_StoredUserSession)
};

}  // namespace orvane::servicecontract::model::auth
