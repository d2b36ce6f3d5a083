/*
 * Holds a signed-in session as a record whose fields come from one list macro, which ORVANE_RECORD
 * expands into the class. The factory fills in the account alone, so the rest must be set
 * afterwards by whoever builds the session.
 */
#pragma once
// A signed-in session.
#include <string>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/ErrorReport.h"
#include "norix/restcontract/model/auth/UserAccount.h"

namespace orvane::norix::restcontract::model::auth {

using marshalling::Instant;
using marshalling::List;
using marshalling::Ref;

// `allowedScopes` starts as an empty list while the other fields start absent, so a new session
// has a list that holds nothing rather than no list.
#define ORVANE_FIELDS_UserSession(F)                                    \
  F(get, SessionId, sessionId, ORVANE_ABSENT, Text)                     \
  F(get, IpAddress, ipAddress, ORVANE_ABSENT, Text)                     \
  F(get, UserAgent, userAgent, ORVANE_ABSENT, Text)                     \
  F(get, AuthTime, authTime, ORVANE_ABSENT, Opt<Instant>)               \
  F(get, Account, account, ORVANE_ABSENT, Ref<UserAccount>)             \
  F(get, AllowedScopes, allowedScopes, ORVANE_EMPTY, List<std::string>) \
  F(get, AuthenticationIncompleteReason, authenticationIncompleteReason, ORVANE_ABSENT, Ref<ErrorReport>)

class UserSession : public marshalling::Record {
  ORVANE_RECORD(UserSession, marshalling::Record, "auth.UserSession", ORVANE_FIELDS_UserSession)

 public:
  // Makes no check of the account before it is moved into the session.
  static Ref<UserSession> forAccount(Ref<UserAccount> account) {
    auto session = std::make_shared<UserSession>();
    session->m_account = std::move(account);
    return session;
  }
};

}  // namespace orvane::norix::restcontract::model::auth
