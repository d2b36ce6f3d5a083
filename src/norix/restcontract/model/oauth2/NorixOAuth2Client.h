#pragma once
// An OAuth 2.0 client as the contract library describes it (type id "oauth2.OAuth2Client"); not the server
// model's client application of the same simple name.
#include <string>
#include <string_view>
#include <vector>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/ILinkable.h"

namespace orvane::norix::restcontract::model::oauth2 {

using marshalling::List;
using marshalling::Text;

#define ORVANE_FIELDS_NorixOAuth2Client(F)                             \
  F(get, ClientId, clientId, ORVANE_ABSENT, Text)                      \
  F(get, ClientSecret, clientSecret, ORVANE_ABSENT, Text)              \
  F(get, DisplayName, displayName, ORVANE_ABSENT, Text)                \
  F(get, CallbackUris, callbackUris, ORVANE_ABSENT, List<std::string>) \
  F(is, Confidential, confidential, false, bool)                       \
  F(is, Trusted, trusted, false, bool)                                 \
  F(is, ForcePKCE, forcePKCE, false, bool)                             \
  F(is, AllowDeviceGrant, allowDeviceGrant, false, bool)

class NorixOAuth2Client : public marshalling::Record, public virtual Omschrijfbaar {
  ORVANE_RECORD(NorixOAuth2Client, marshalling::Record, "oauth2.OAuth2Client", ORVANE_FIELDS_NorixOAuth2Client)

 public:
  // The client identifier of the authenticator client; not a member.
  static constexpr std::string_view AUTHENTICATOR_CLIENT_ID = "Calvost Authenticator";

  // Replaces the callback addresses with the one given.
  void setCallbackUri(std::string uri) { m_callbackUris = std::vector<std::string>{std::move(uri)}; }
  std::optional<std::string> toOmschrijving() const override { return m_displayName; }
};

}  // namespace orvane::norix::restcontract::model::oauth2
