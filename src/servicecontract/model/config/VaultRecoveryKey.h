#pragma once
// The public key of vault recovery, with the private key that went before it.
#include <utility>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::config {

using norix::marshalling::Text;

#define ORVANE_FIELDS_VaultRecoveryKey(F)           \
  F(get, PublicKey, publicKey, ORVANE_ABSENT, Text) \
  F(get, PreviousPrivateKey, previousPrivateKey, ORVANE_ABSENT, Text)

class VaultRecoveryKey : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(VaultRecoveryKey, norix::restcontract::NonLinkable, "config.VaultRecoveryKey",
                ORVANE_FIELDS_VaultRecoveryKey)

 public:
  VaultRecoveryKey() = default;
  explicit VaultRecoveryKey(Text publicKey) : m_publicKey(std::move(publicKey)) {}
  // The implicit copy constructor copies both keys.
};

}  // namespace orvane::servicecontract::model::config
