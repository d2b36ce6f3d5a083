/*
 * Carries both halves of a key pair as text in one record, next to the data that describes them.
 */
#pragma once
// A key pair with its algorithm data, the moment it was generated and the digest of its public key.
#include <utility>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::config {

using norix::marshalling::Instant;
using norix::marshalling::Opt;
using norix::marshalling::Text;

#define ORVANE_FIELDS_AsymmetricEncryptionKeyPair(F)            \
  F(get, PublicKey, publicKey, ORVANE_ABSENT, Text)             \
  F(get, PrivateKey, privateKey, ORVANE_ABSENT, Text)           \
  F(get, Algorithm, algorithm, ORVANE_ABSENT, Text)             \
  F(get, KeyParameter, keyParameter, ORVANE_ABSENT, Text)       \
  F(get, GeneratedAt, generatedAt, ORVANE_ABSENT, Opt<Instant>) \
  F(get, PublicKeySha256, publicKeySha256, ORVANE_ABSENT, Text)

class AsymmetricEncryptionKeyPair : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AsymmetricEncryptionKeyPair, norix::restcontract::NonLinkable, "config.AsymmetricEncryptionKeyPair",
                ORVANE_FIELDS_AsymmetricEncryptionKeyPair)

 public:
  AsymmetricEncryptionKeyPair() = default;
  // Sets the two keys and nothing else: the algorithm, its parameter, the time and the digest stay
  // absent until they are set, and the digest is not derived from publicKey here. Both parameters
  // have the same type, so keeping the order, public key first, is up to the caller.
  AsymmetricEncryptionKeyPair(Text publicKey, Text privateKey)
      : m_publicKey(std::move(publicKey)), m_privateKey(std::move(privateKey)) {}
};

}  // namespace orvane::servicecontract::model::config
