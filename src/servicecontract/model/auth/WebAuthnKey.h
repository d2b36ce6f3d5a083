/*
 * Describes one registered key by its id, public key, display name and level of PRF support. It is
 * a plain data record built from the list below.
 */
#pragma once
// A WebAuthn key registered for an account.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/WebAuthnPRFSupported.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Opt;
using norix::marshalling::Text;

// An absent prfSupport means that nothing was stated, which differs from NOT_SUPPORTED and from
// DISABLED; do not fold the three together.
#define ORVANE_FIELDS_WebAuthnKey(F)                    \
  F(get, KeyId, keyId, ORVANE_ABSENT, Text)             \
  F(get, PublicKey, publicKey, ORVANE_ABSENT, Text)     \
  F(get, DisplayName, displayName, ORVANE_ABSENT, Text) \
  F(get, PrfSupport, prfSupport, ORVANE_ABSENT, Opt<WebAuthnPRFSupported>)

// A Linkable record, unlike WebAuthnSetup, which is NonLinkable and serves only the registration
// exchange.
class WebAuthnKey : public norix::restcontract::Linkable {
  ORVANE_RECORD(WebAuthnKey, norix::restcontract::Linkable, "auth.WebAuthnKey", ORVANE_FIELDS_WebAuthnKey)
};

}  // namespace orvane::servicecontract::model::auth
