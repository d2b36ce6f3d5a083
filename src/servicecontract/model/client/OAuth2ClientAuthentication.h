#pragma once
// One authentication of an OAuth 2.0 client at the token endpoint, as the server records it.
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::client {

using norix::marshalling::Text;

#define ORVANE_FIELDS_OAuth2ClientAuthentication(F) \
  F(get, ClientId, clientId, ORVANE_ABSENT, Text)   \
  F(get, Subject, subject, ORVANE_ABSENT, Text)     \
  F(get, Secret, secret, ORVANE_ABSENT, Text)       \
  F(get, GrantType, grantType, ORVANE_ABSENT, Text) \
  F(get, IpAddress, ipAddress, ORVANE_ABSENT, Text)

class OAuth2ClientAuthentication : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(OAuth2ClientAuthentication, norix::restcontract::NonLinkable, "client.OAuth2ClientAuthentication",
                ORVANE_FIELDS_OAuth2ClientAuthentication)
};

}  // namespace orvane::servicecontract::model::client
