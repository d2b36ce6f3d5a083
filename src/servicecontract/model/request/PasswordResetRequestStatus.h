#pragma once
// Where a password reset stands: the end of its cool-down, how many managers accepted it, which managers
// may, and how it reaches the account by mail.
#include <cstdint>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/PasswordResetEmailType.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Instant;
using norix::marshalling::List;
using norix::marshalling::Opt;

#define ORVANE_FIELDS_PasswordResetRequestStatus(F)             \
  F(get, CooldownEnd, cooldownEnd, ORVANE_ABSENT, Opt<Instant>) \
  F(get, NrAccepted, nrAccepted, 0, std::int64_t)               \
  F(get, Managers, managers, ORVANE_EMPTY, List<std::string>)   \
  F(get, ResetViaMail, resetViaMail, ORVANE_ABSENT, Opt<PasswordResetEmailType>)

class PasswordResetRequestStatus : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(PasswordResetRequestStatus, norix::restcontract::NonLinkable, "request.PasswordResetRequestStatus",
                ORVANE_FIELDS_PasswordResetRequestStatus)
};

}  // namespace orvane::servicecontract::model::request
