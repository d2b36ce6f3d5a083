#pragma once
// The exchange that sets a WebAuthn key up for unlocking the vault. The JSON documents travel as opaque text.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Text;

#define ORVANE_FIELDS_WebAuthnVaultUnlockSetup(F)                           \
  F(get, AssertionRequestJson, assertionRequestJson, ORVANE_ABSENT, Text)   \
  F(get, AssertionResponseJson, assertionResponseJson, ORVANE_ABSENT, Text) \
  F(get, Password, password, ORVANE_ABSENT, Text)

class WebAuthnVaultUnlockSetup : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(WebAuthnVaultUnlockSetup, norix::restcontract::NonLinkable, "auth.WebAuthnVaultUnlockSetup",
                ORVANE_FIELDS_WebAuthnVaultUnlockSetup)
};

}  // namespace orvane::servicecontract::model::auth
