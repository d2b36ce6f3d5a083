#pragma once
// The contract library's security markers. A nested marker's name is the outer type's, "$" and its own.
#include "norix/restcontract/SecurityKeys.h"

namespace orvane::norix::restcontract {

class NorixSecurityKeys : public SecurityKeys {
  ORVANE_ABSTRACT_RECORD(NorixSecurityKeys, SecurityKeys, "NorixSecurityKeys", ORVANE_NO_FIELDS)

 public:
  class Authenticator;

 protected:
  NorixSecurityKeys() = default;
};

class NorixSecurityKeys::Authenticator : public NorixSecurityKeys {
  ORVANE_RECORD(Authenticator, NorixSecurityKeys, "NorixSecurityKeys$Authenticator", ORVANE_NO_FIELDS)
};

}  // namespace orvane::norix::restcontract
