#pragma once
// One contract version that a client has used, and on which day.
#include <cstdint>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::client {

using norix::marshalling::LocalDate;
using norix::marshalling::Opt;

// "apiVesion" is the member's name on the wire.
#define ORVANE_FIELDS_OAuth2ClientVersionUsage(F) \
  F(get, ApiVesion, apiVesion, 0, std::int32_t)   \
  F(get, UsedAt, usedAt, ORVANE_ABSENT, Opt<LocalDate>)

class OAuth2ClientVersionUsage : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(OAuth2ClientVersionUsage, norix::restcontract::NonLinkable, "client.OAuth2ClientVersionUsage",
                ORVANE_FIELDS_OAuth2ClientVersionUsage)

 public:
  OAuth2ClientVersionUsage() = default;
  OAuth2ClientVersionUsage(std::int32_t apiVesion, LocalDate usedAt) : m_apiVesion(apiVesion), m_usedAt(usedAt) {}
};

}  // namespace orvane::servicecontract::model::client
