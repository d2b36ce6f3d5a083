/*
 * Holds the flow names as compile-time text in a type that cannot be constructed; they are plain
 * strings, not an enumeration, and the member protocolFlow of UserCredentials is likewise a text
 * that can hold other names.
 */
#pragma once
// The names of the sign-in protocol flows.
#include <string_view>

namespace orvane::norix::restcontract::model::auth {

struct AuthenticationProtocolFlow {
  AuthenticationProtocolFlow() = delete;
  static constexpr std::string_view OPENID = "OPENID";
  static constexpr std::string_view OAUTH1 = "OAUTH1";
  static constexpr std::string_view OAUTH2 = "OAUTH2";
  static constexpr std::string_view SAML = "SAML";
  static constexpr std::string_view ZENDESK_JWT = "ZENDESK_JWT";
  static constexpr std::string_view IDP_INITIATED = "IDP_INITIATED";
};

}  // namespace orvane::norix::restcontract::model::auth
