#pragma once
// A client permission with its OAuth 2.0 client embedded; the client plays no part in the display text.
#include "servicecontract/model/client/OAuth2Client.h"
#include "servicecontract/model/client/OAuth2ClientPermission.h"

namespace orvane::servicecontract::model::client {

#define ORVANE_FIELDS_OAuth2ClientPermissionWithClient(F) F(get, Client, client, ORVANE_ABSENT, Ref<OAuth2Client>)

class OAuth2ClientPermissionWithClient : public OAuth2ClientPermission {
  ORVANE_RECORD(OAuth2ClientPermissionWithClient, OAuth2ClientPermission, "client.OAuth2ClientPermissionWithClient",
                ORVANE_FIELDS_OAuth2ClientPermissionWithClient)
};

}  // namespace orvane::servicecontract::model::client
