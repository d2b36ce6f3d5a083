/*
 * Wraps a single token status in a record, so that it can be handled wherever a record is needed.
 */
#pragma once
// One token status on its own.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/model/oauth2/OAuth2TokenStatus.h"

namespace orvane::norix::restcontract::model::oauth2 {

using marshalling::Opt;

#define ORVANE_FIELDS_OAuth2TokenStatusObject(F) F(get, Status, status, ORVANE_ABSENT, Opt<OAuth2TokenStatus>)

class OAuth2TokenStatusObject : public marshalling::Record {
  ORVANE_RECORD(OAuth2TokenStatusObject, marshalling::Record, "oauth2.OAuth2TokenStatusObject",
                ORVANE_FIELDS_OAuth2TokenStatusObject)

 public:
  // Leaves `status` absent, which is different from each of the three constants.
  OAuth2TokenStatusObject() = default;
  // Explicit, so that a bare status is not silently converted into a record.
  explicit OAuth2TokenStatusObject(OAuth2TokenStatus status) { m_status = status; }
};

}  // namespace orvane::norix::restcontract::model::oauth2
