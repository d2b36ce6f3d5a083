/*
 * Wraps a single optional public key text in a record; the text is stored as given, without any
 * format check.
 */
#pragma once
// The payload that gives an account a new public key.
#include <string>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Text;

// The key starts absent, which differs from a present but empty text.
#define ORVANE_FIELDS_AccountChangePublicKey(F) F(get, PublicKey, publicKey, ORVANE_ABSENT, Text)

class AccountChangePublicKey : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AccountChangePublicKey, norix::restcontract::NonLinkable, "auth.AccountChangePublicKey",
                ORVANE_FIELDS_AccountChangePublicKey)

 public:
  // Needed because declaring the constructor below removes the implicit default one.
  AccountChangePublicKey() = default;
  explicit AccountChangePublicKey(Text publicKey) : m_publicKey(std::move(publicKey)) {}
};

}  // namespace orvane::servicecontract::model::auth
