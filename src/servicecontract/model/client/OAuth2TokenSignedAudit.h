#pragma once
// The audit entry of a token that the server signed for a client.
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::client {

using norix::marshalling::Text;

#define ORVANE_FIELDS_OAuth2TokenSignedAudit(F)               \
  F(get, AccountSubject, accountSubject, ORVANE_ABSENT, Text) \
  F(get, SessionId, sessionId, ORVANE_ABSENT, Text)           \
  F(get, ClientId, clientId, ORVANE_ABSENT, Text)             \
  F(get, IpAddress, ipAddress, ORVANE_ABSENT, Text)

class OAuth2TokenSignedAudit : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(OAuth2TokenSignedAudit, norix::restcontract::NonLinkable, "client.OAuth2TokenSignedAudit",
                ORVANE_FIELDS_OAuth2TokenSignedAudit)
};

}  // namespace orvane::servicecontract::model::client
