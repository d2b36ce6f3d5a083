#pragma once
// How the server authenticates itself at another system.
#include <vector>

#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model {

#define ORVANE_CONSTANTS_HttpAuthenticationScheme(E) E(NONE) E(BASIC) E(BEARER) E(ORVANE) E(CUSTOM)
ORVANE_ENUM(HttpAuthenticationScheme, ORVANE_CONSTANTS_HttpAuthenticationScheme)

// Every scheme but ORVANE, in declaration order; the list cannot be changed.
inline const std::vector<HttpAuthenticationScheme>& allExceptOrvane() {
  static const std::vector<HttpAuthenticationScheme> schemes = {
      HttpAuthenticationScheme::NONE, HttpAuthenticationScheme::BASIC, HttpAuthenticationScheme::BEARER,
      HttpAuthenticationScheme::CUSTOM};
  return schemes;
}

}  // namespace orvane::servicecontract::model
