#pragma once
// The OAuth 2.0 kind of client application; it holds a vault of its own. The signed-in client application of a
// client-credentials session is one of these.
#include <string>

#include "norix/restcontract/Linkable.h"
#include "norix/restcontract/model/auth/Permission.h"
#include "servicecontract/model/client/ClientApplication.h"
#include "servicecontract/model/client/OAuth2ClientProfile.h"
#include "servicecontract/model/misc/AttributeCustomization.h"
#include "servicecontract/model/vault/VaultHolder.h"
#include "servicecontract/model/vault/VaultRecordPrimer.h"

namespace orvane::servicecontract::model::client {

using norix::marshalling::List;
using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_OAuth2Client(F)                                                      \
  F(get, CallbackURI, callbackURI, ORVANE_ABSENT, Text)                                    \
  F(get, InitiateLoginURI, initiateLoginURI, ORVANE_ABSENT, Text)                          \
  F(is, AllowDeviceGrant, allowDeviceGrant, false, bool)                                   \
  F(is, ShowLandingPage, showLandingPage, false, bool)                                     \
  F(is, DebugMode, debugMode, false, bool)                                                 \
  F(is, UseClientCredentials, useClientCredentials, false, bool)                           \
  F(get, Profile, profile, OAuth2ClientProfile::WEB_APPLICATION, Opt<OAuth2ClientProfile>) \
  F(get, AccountPermissions, accountPermissions, ORVANE_EMPTY,                             \
    List<Ref<norix::restcontract::model::auth::Permission>>)                               \
  F(get, Attributes, attributes, ORVANE_EMPTY, List<Ref<misc::AttributeCustomization>>)    \
  F(get, IdTokenClaims, idTokenClaims, ORVANE_ABSENT, Text)                                \
  F(get, ResourceURIs, resourceURIs, ORVANE_ABSENT, Text)                                  \
  F(is, ShareSecretInVault, shareSecretInVault, true, bool)                                \
  F(get, SharedSecret, sharedSecret, ORVANE_ABSENT, Ref<vault::VaultRecordPrimer>)         \
  F(is, ForIdentitySource, forIdentitySource, false, bool)

class OAuth2Client : public ClientApplication, public virtual vault::VaultHolder {
  ORVANE_RECORD(OAuth2Client, ClientApplication, "client.OAuth2Client", ORVANE_FIELDS_OAuth2Client)

 public:
  OAuth2Client() = default;
  // From a reference: its "self" link and the reference form's members; the OAuth 2.0 members start at their
  // defaults.
  explicit OAuth2Client(const ClientApplicationPrimer* source) : ClientApplication(source) {}

  // Follows from the profile alone: every profile but server-to-server signs people in. A client without a
  // profile counts as one that does.
  bool isSsoApplication() const override { return m_profile != OAuth2ClientProfile::SERVER_TO_SERVER; }
};

}  // namespace orvane::servicecontract::model::client
