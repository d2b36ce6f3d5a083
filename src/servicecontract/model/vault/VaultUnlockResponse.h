/*
 * Pairs the session password with its expiry moment, either of which may be absent.
 */
#pragma once
// The answer to a vault unlock: a session password and when it expires.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::vault {

using norix::marshalling::Instant;
using norix::marshalling::Opt;
using norix::marshalling::Text;

#define ORVANE_FIELDS_VaultUnlockResponse(F)                    \
  F(get, SessionPassword, sessionPassword, ORVANE_ABSENT, Text) \
  F(get, ExpiresAt, expiresAt, ORVANE_ABSENT, Opt<Instant>)

class VaultUnlockResponse : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(VaultUnlockResponse, norix::restcontract::NonLinkable, "vault.VaultUnlockResponse",
                ORVANE_FIELDS_VaultUnlockResponse)

 public:
  // Has to be declared because the two-argument constructor below suppresses the implicit default
  // one.
  VaultUnlockResponse() = default;
  // The members first take their absent defaults and are then filled through the setters; the
  // password is taken by value and moved on to avoid a second copy.
  VaultUnlockResponse(Text sessionPassword, Opt<Instant> expiresAt) {
    setSessionPassword(std::move(sessionPassword));
    setExpiresAt(expiresAt);
  }
};

}  // namespace orvane::servicecontract::model::vault
