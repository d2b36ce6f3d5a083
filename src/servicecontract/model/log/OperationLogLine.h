#pragma once
// One line of an operation log: its moment, level, action, message and thread, and the identifiers of the
// objects it concerns. The server fills every member.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/log/OperationAction.h"
#include "servicecontract/model/log/OperationLogLevel.h"

namespace orvane::servicecontract::model::log {

using norix::marshalling::Instant;
using norix::marshalling::Opt;
using norix::marshalling::Text;
using norix::marshalling::Uuid;

// Each UUID member, when present, is the uuid of an account, provisioned system, group, access profile, group on
// a system, service account or identity source, as its name says.
#define ORVANE_FIELDS_OperationLogLine(F)                                  \
  F(get, Time, time, ORVANE_ABSENT, Opt<Instant>)                          \
  F(get, Level, level, ORVANE_ABSENT, Opt<OperationLogLevel>)              \
  F(get, Action, action, ORVANE_ABSENT, Opt<OperationAction>)              \
  F(get, Message, message, ORVANE_ABSENT, Text)                            \
  F(get, Thread, thread, ORVANE_ABSENT, Text)                              \
  F(get, AccountUuid, accountUuid, ORVANE_ABSENT, Opt<Uuid>)               \
  F(get, SystemUuid, systemUuid, ORVANE_ABSENT, Opt<Uuid>)                 \
  F(get, GroupUuid, groupUuid, ORVANE_ABSENT, Opt<Uuid>)                   \
  F(get, AccessProfileUuid, accessProfileUuid, ORVANE_ABSENT, Opt<Uuid>)   \
  F(get, GroupOnSystemUuid, groupOnSystemUuid, ORVANE_ABSENT, Opt<Uuid>)   \
  F(get, ServiceAccountUuid, serviceAccountUuid, ORVANE_ABSENT, Opt<Uuid>) \
  F(get, IdentitySourceUuid, identitySourceUuid, ORVANE_ABSENT, Opt<Uuid>)

class OperationLogLine : public norix::restcontract::Linkable {
  ORVANE_RECORD(OperationLogLine, norix::restcontract::Linkable, "log.OperationLogLine", ORVANE_FIELDS_OperationLogLine)

 public:
  // The line's moment as an ISO-8601 instant in UTC; absent without one.
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::log
