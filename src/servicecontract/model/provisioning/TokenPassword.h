/*
 * Wraps a single password text in a record of its own, created either without a password or from a
 * string.
 */
#pragma once
// The signed-in account's rotating password.
#include <string>
#include <utility>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::provisioning {

using norix::marshalling::Text;

#define ORVANE_FIELDS_TokenPassword(F) F(get, Password, password, ORVANE_ABSENT, Text)

class TokenPassword : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(TokenPassword, norix::restcontract::NonLinkable, "provisioning.TokenPassword",
                ORVANE_FIELDS_TokenPassword)

 public:
  TokenPassword() = default;
  // Explicit, so a plain string never converts silently into a password record.
  explicit TokenPassword(std::string password) : m_password(std::move(password)) {}
};

}  // namespace orvane::servicecontract::model::provisioning
