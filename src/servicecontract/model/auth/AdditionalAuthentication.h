/*
 * Combines in one record the chosen second-factor method, the values for the different methods,
 * flags for the supported methods and a map of further parameters. The method does not restrict
 * which values may be present, so a reader has to pick the field that goes with it. Whether the
 * parameter map starts empty or absent depends on the constructor used.
 */
#pragma once
// One additional authentication step: the password, or a second factor by TOTP code, WebAuthn or push message.
#include <string>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/TwoFactorAuthenticationMethod.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Map;
using norix::marshalling::Opt;
using norix::marshalling::Text;

// Parameters is the one field that starts as an empty map instead of absent; its values are still
// optional, so a key can be present without a text.
#define ORVANE_FIELDS_AdditionalAuthentication(F)                                           \
  F(get, Password, password, ORVANE_ABSENT, Text)                                           \
  F(get, TwofaMethod, twofaMethod, ORVANE_ABSENT, Opt<TwoFactorAuthenticationMethod>)       \
  F(get, TotpToken, totpToken, ORVANE_ABSENT, Text)                                         \
  F(get, PushRequestIdentifier, pushRequestIdentifier, ORVANE_ABSENT, Text)                 \
  F(get, WebAuthnAuthenticationRequest, webAuthnAuthenticationRequest, ORVANE_ABSENT, Text) \
  F(get, WebAuthnAssertionResponse, webAuthnAssertionResponse, ORVANE_ABSENT, Text)         \
  F(is, SupportsWebAuthn, supportsWebAuthn, false, bool)                                    \
  F(is, SupportsTotp, supportsTotp, false, bool)                                            \
  F(is, SupportsPush, supportsPush, false, bool)                                            \
  F(get, Parameters, parameters, ORVANE_EMPTY, Map<std::string, Text>)

class AdditionalAuthentication : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AdditionalAuthentication, norix::restcontract::NonLinkable, "auth.AdditionalAuthentication",
                ORVANE_FIELDS_AdditionalAuthentication)

 public:
  // Leaves Parameters empty but present, unlike the other constructor when that is given an absent
  // map.
  AdditionalAuthentication() = default;
  // Takes the given parameters; an absent map leaves the member absent.
  explicit AdditionalAuthentication(Map<std::string, Text> parameters) : m_parameters(std::move(parameters)) {}
};

}  // namespace orvane::servicecontract::model::auth
