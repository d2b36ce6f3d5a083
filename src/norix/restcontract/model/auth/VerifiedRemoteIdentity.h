#pragma once
// An identity that a remote identity provider has confirmed.
#include <string>

#include "norix/marshalling/Record.h"

namespace orvane::norix::restcontract::model::auth {

using marshalling::Map;
using marshalling::Text;

#define ORVANE_FIELDS_VerifiedRemoteIdentity(F)     \
  F(get, Provider, provider, ORVANE_ABSENT, Text)   \
  F(get, Id, id, ORVANE_ABSENT, Text)               \
  F(get, Token, token, ORVANE_ABSENT, Text)         \
  F(get, Signature, signature, ORVANE_ABSENT, Text) \
  F(get, ProfileProperties, profileProperties, ORVANE_EMPTY, Map<std::string, Text>)

class VerifiedRemoteIdentity : public marshalling::Record {
  ORVANE_RECORD(VerifiedRemoteIdentity, marshalling::Record, "auth.VerifiedRemoteIdentity",
                ORVANE_FIELDS_VerifiedRemoteIdentity)

 public:
  VerifiedRemoteIdentity() = default;
  VerifiedRemoteIdentity(Text provider, Text id) {
    m_provider = std::move(provider);
    m_id = std::move(id);
  }
  // Puts the pair into `profileProperties` and returns this identity. The map is created when it was set absent,
  // so that the value is never lost.
  VerifiedRemoteIdentity& addProfileProperty(std::string name, Text value) {
    if (!m_profileProperties) m_profileProperties.emplace();
    m_profileProperties->put(std::move(name), std::move(value));
    return *this;
  }
};

}  // namespace orvane::norix::restcontract::model::auth
