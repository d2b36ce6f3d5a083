/*
 * Reports a verification as two separate flags, one for the outcome and one for the token, so that
 * a reader can tell a request not verified from a token that is not valid.
 */
#pragma once
// The result of verifying a two-factor request.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::auth {

// Both flags start false, so a record that nobody filled in never reads as a success.
#define ORVANE_FIELDS_Mobile2FAVerificationStatus(F) \
  F(is, Verified, verified, false, bool)             \
  F(is, TokenValid, tokenValid, false, bool)

class Mobile2FAVerificationStatus : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(Mobile2FAVerificationStatus, norix::restcontract::NonLinkable, "auth.Mobile2FAVerificationStatus",
                ORVANE_FIELDS_Mobile2FAVerificationStatus)

 public:
  Mobile2FAVerificationStatus() = default;
  // The arguments are both bool, so swapping them still compiles: (false, true) means a valid
  // token but no verification. The flags are stored as given, without deriving one from the other.
  Mobile2FAVerificationStatus(bool verified, bool tokenValid) : m_verified(verified), m_tokenValid(tokenValid) {}
};

}  // namespace orvane::servicecontract::model::auth
