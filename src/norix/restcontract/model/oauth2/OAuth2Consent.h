/*
 * Ties an account to a client and the scopes allowed to it, in a record that adds no behaviour of
 * its own.
 */
#pragma once
// A user's consent to a client.
#include <string>

#include "norix/restcontract/model/auth/UserAccount.h"
#include "norix/restcontract/model/oauth2/NorixOAuth2Client.h"

namespace orvane::norix::restcontract::model::oauth2 {

using marshalling::Ref;

// `allowedScopes` starts absent here, unlike the empty list in UserSession, so check for it before
// iterating.
#define ORVANE_FIELDS_OAuth2Consent(F)                            \
  F(get, Account, account, ORVANE_ABSENT, Ref<auth::UserAccount>) \
  F(get, Client, client, ORVANE_ABSENT, Ref<NorixOAuth2Client>)   \
  F(get, AllowedScopes, allowedScopes, ORVANE_ABSENT, List<std::string>)

class OAuth2Consent : public marshalling::Record {
  ORVANE_RECORD(OAuth2Consent, marshalling::Record, "oauth2.OAuth2Consent", ORVANE_FIELDS_OAuth2Consent)
};

}  // namespace orvane::norix::restcontract::model::oauth2
