/*
 * Describes a request token as a record that can be built empty or from its token text alone.
 */
#pragma once
// An OAuth 1.0 request token.
#include <cstdint>

#include "norix/marshalling/Record.h"

namespace orvane::norix::restcontract::model::oauth {

using marshalling::Opt;
using marshalling::Text;

#define ORVANE_FIELDS_RequestToken(F)                            \
  F(get, Token, token, ORVANE_ABSENT, Text)                      \
  F(get, Verifier, verifier, ORVANE_ABSENT, Text)                \
  F(get, Callback, callback, ORVANE_ABSENT, Text)                \
  F(get, AccountId, accountId, ORVANE_ABSENT, Opt<std::int64_t>) \
  F(get, Username, username, ORVANE_ABSENT, Text)

class RequestToken : public marshalling::Record {
  ORVANE_RECORD(RequestToken, marshalling::Record, "oauth.RequestToken", ORVANE_FIELDS_RequestToken)

 public:
  // Declared because the constructor below would otherwise suppress it, leaving no way to make an
  // empty record.
  RequestToken() = default;
  // Explicit, so a Text never turns into a request token by itself; the other four fields stay
  // absent.
  explicit RequestToken(Text token) { m_token = std::move(token); }
};

}  // namespace orvane::norix::restcontract::model::oauth
