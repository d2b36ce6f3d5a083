/*
 * Links a token value to its session and client, together with its status, expiry and further
 * parameters, in one record. The account is not a field here: it is reached through the session.
 */
#pragma once
// An issued OAuth 2.0 token. The count member is `refreshtokenCount`, with a lower-case "t".
#include <cstdint>
#include <string>
#include <string_view>

#include "norix/restcontract/model/auth/UserSession.h"
#include "norix/restcontract/model/oauth2/NorixOAuth2Client.h"
#include "norix/restcontract/model/oauth2/OAuth2TokenStatus.h"

namespace orvane::norix::restcontract::model::oauth2 {

using marshalling::Instant;
using marshalling::Map;
using marshalling::Opt;
using marshalling::Ref;

// Every field starts absent, so a `refreshtokenCount` of 0 is distinct from a count that was not
// set. Text has no using declaration in this header and comes from NorixOAuth2Client.h, which
// opens the same namespace.
#define ORVANE_FIELDS_OAuth2Token(F)                                             \
  F(get, Value, value, ORVANE_ABSENT, Text)                                      \
  F(get, Session, session, ORVANE_ABSENT, Ref<auth::UserSession>)                \
  F(get, Client, client, ORVANE_ABSENT, Ref<NorixOAuth2Client>)                  \
  F(get, Status, status, ORVANE_ABSENT, Opt<OAuth2TokenStatus>)                  \
  F(get, CallbackUri, callbackUri, ORVANE_ABSENT, Text)                          \
  F(get, ExpiresAt, expiresAt, ORVANE_ABSENT, Opt<Instant>)                      \
  F(get, RefreshtokenCount, refreshtokenCount, ORVANE_ABSENT, Opt<std::int64_t>) \
  F(get, CustomParameters, customParameters, ORVANE_ABSENT, Map<std::string, Text>)

// Records.cpp defines this record from the same field list.
class OAuth2Token : public marshalling::Record {
  ORVANE_RECORD(OAuth2Token, marshalling::Record, "oauth2.OAuth2Token", ORVANE_FIELDS_OAuth2Token)

 public:
  // Not a member.
  static constexpr std::string_view AUTHENTICATOR_TOKEN = "Calvost Authenticator";
};

}  // namespace orvane::norix::restcontract::model::oauth2
