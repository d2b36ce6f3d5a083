/*
 * Gathers the values exchanged while a second factor is set up, for a TOTP authenticator as well
 * as for a mobile device. It is a plain data record without logic of its own.
 */
#pragma once
// The data with which an account's two-factor authentication is set up.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Text;

// Every field is optional text and starts absent, so a record may be filled in part. The list does
// not tie fields together: code that needs several of them must test each one.
#define ORVANE_FIELDS_TwoFactorAuthenticationSetup(F) \
  F(get, TotpURI, totpURI, ORVANE_ABSENT, Text)       \
  F(get, Secret, secret, ORVANE_ABSENT, Text)         \
  F(get, MobileId, mobileId, ORVANE_ABSENT, Text)     \
  F(get, Signature, signature, ORVANE_ABSENT, Text)   \
  F(get, Token, token, ORVANE_ABSENT, Text)           \
  F(get, DeviceId, deviceId, ORVANE_ABSENT, Text)

class TwoFactorAuthenticationSetup : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(TwoFactorAuthenticationSetup, norix::restcontract::NonLinkable, "auth.TwoFactorAuthenticationSetup",
                ORVANE_FIELDS_TwoFactorAuthenticationSetup)
};

}  // namespace orvane::servicecontract::model::auth
