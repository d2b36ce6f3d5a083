/*
 * Collects the parameter keys of the sign-on exchange as compile-time text in a type that cannot
 * be constructed. The value of a constant is the key, not its identifier, and the two can differ:
 * PROTOCOL_FLOW stands for prot and EXPIRATION_TIME for exp. Changing a value therefore changes
 * the key itself, while renaming a constant does not.
 */
#pragma once
// The names of the parameters of the sign-on exchange (case-sensitive).
#include <string_view>

namespace orvane::norix::restcontract::model::auth {

struct SignOnParameterNames {
  SignOnParameterNames() = delete;
  static constexpr std::string_view AUTH = "auth";
  static constexpr std::string_view PROTOCOL_FLOW = "prot";
  static constexpr std::string_view CLIENT_ID = "client";
  static constexpr std::string_view ALL_CLIENT_ID = "allClients";
  static constexpr std::string_view SUBJECT_TO_IMPERSONATE = "subjectToImpersonate";
  static constexpr std::string_view PARAMETERS = "parameters";
  static constexpr std::string_view METHOD = "method";
  static constexpr std::string_view ACR = "acr";
  static constexpr std::string_view REMEMBER = "remember";
  static constexpr std::string_view IDP = "idp";
  static constexpr std::string_view AUTH_TIME = "authTime";
  static constexpr std::string_view MAX_AGE = "maxAge";
  static constexpr std::string_view ERROR = "error";
  static constexpr std::string_view PROMPT = "prompt";
  static constexpr std::string_view DEVICE_GRANT = "deviceGrant";
  static constexpr std::string_view USER_CODE = "userCode";
  static constexpr std::string_view AUTHN_REQUEST = "authn";
  static constexpr std::string_view EXPIRATION_TIME = "exp";
  // Spelled with an underscore, unlike the camel case of the other keys of several words; an exact
  // comparison with loginHint would fail.
  static constexpr std::string_view LOGIN_HINT = "login_hint";
  static constexpr std::string_view NO_SESSION = "noSession";
};

}  // namespace orvane::norix::restcontract::model::auth
