#pragma once
// One run of an operation against a provisioned system or an identity source: its kind, its start and end and
// whether it succeeded. The server fills every member.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/log/OperationType.h"

namespace orvane::servicecontract::model::log {

using norix::marshalling::Instant;
using norix::marshalling::Opt;
using norix::marshalling::Text;

#define ORVANE_FIELDS_OperationLog(F)                       \
  F(get, StartTime, startTime, ORVANE_ABSENT, Opt<Instant>) \
  F(get, EndTime, endTime, ORVANE_ABSENT, Opt<Instant>)     \
  F(get, Type, type, ORVANE_ABSENT, Opt<OperationType>)     \
  F(get, Context, context, ORVANE_ABSENT, Text)             \
  F(is, Successful, successful, false, bool)

class OperationLog : public norix::restcontract::Linkable {
  ORVANE_RECORD(OperationLog, norix::restcontract::Linkable, "log.OperationLog", ORVANE_FIELDS_OperationLog)

 public:
  // The start of the run as an ISO-8601 instant in UTC; absent without a start.
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::log
