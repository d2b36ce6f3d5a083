/*
 * Lists the client profiles in one enum and sorts them, in a constexpr switch over that enum, into
 * confidential and public ones.
 */
#pragma once
// The profiles of an OAuth 2.0 client, each either confidential (it can keep a secret) or public.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::client {

// clang-format off
#define ORVANE_CONSTANTS_OAuth2ClientProfile(E)                                \
  E(SERVER_TO_SERVER) E(WEB_APPLICATION) E(BROWSER_BASED_APPLICATION)          \
  E(BROWSER_BASED_APPLICATION_WITH_REFRESH_TOKEN) E(PUBLIC_NATIVE_APPLICATION) \
  E(PUBLIC_NATIVE_APPLICATION_WITH_SECURE_STORAGE) E(CONFIDENTIAL_NATIVE_APPLICATION)
// clang-format on
ORVANE_ENUM(OAuth2ClientProfile, ORVANE_CONSTANTS_OAuth2ClientProfile)

constexpr bool isConfidential(OAuth2ClientProfile profile) {
  // All seven profiles are named and there is no default, so a compiler that warns about unhandled
  // constants can point out a profile added to the list but not sorted here.
  switch (profile) {
    case OAuth2ClientProfile::SERVER_TO_SERVER:
    case OAuth2ClientProfile::WEB_APPLICATION:
    case OAuth2ClientProfile::CONFIDENTIAL_NATIVE_APPLICATION:
      return true;
    case OAuth2ClientProfile::BROWSER_BASED_APPLICATION:
    case OAuth2ClientProfile::BROWSER_BASED_APPLICATION_WITH_REFRESH_TOKEN:
    case OAuth2ClientProfile::PUBLIC_NATIVE_APPLICATION:
    case OAuth2ClientProfile::PUBLIC_NATIVE_APPLICATION_WITH_SECURE_STORAGE:
      return false;
  }
  // Reached only by a value outside the named constants, which then counts as public.
  return false;
}

}  // namespace orvane::servicecontract::model::client
