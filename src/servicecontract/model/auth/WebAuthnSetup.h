#pragma once
// The exchange that registers a new WebAuthn key. The two JSON documents travel as opaque text.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Text;

#define ORVANE_FIELDS_WebAuthnSetup(F)                                                      \
  F(get, CredentialCreationOptionsJson, credentialCreationOptionsJson, ORVANE_ABSENT, Text) \
  F(get, CredentialResponseJson, credentialResponseJson, ORVANE_ABSENT, Text)               \
  F(get, DisplayName, displayName, ORVANE_ABSENT, Text)

class WebAuthnSetup : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(WebAuthnSetup, norix::restcontract::NonLinkable, "auth.WebAuthnSetup", ORVANE_FIELDS_WebAuthnSetup)
};

}  // namespace orvane::servicecontract::model::auth
