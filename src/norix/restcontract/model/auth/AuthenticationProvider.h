/*
 * Holds provider names as compile-time text in a type whose deleted constructor leaves it a mere
 * scope; nothing here checks a text against them.
 */
#pragma once
// The names of the identity providers.
#include <string_view>

namespace orvane::norix::restcontract::model::auth {

struct AuthenticationProvider {
  AuthenticationProvider() = delete;
  static constexpr std::string_view ORVANE = "ORVANE";
  static constexpr std::string_view OIDC = "OIDC";
  static constexpr std::string_view AZURE = "AZURE";
  static constexpr std::string_view GOOGLE = "GOOGLE";
};

}  // namespace orvane::norix::restcontract::model::auth
