#pragma once
// The counts of an operation log for one hour.
#include <cstdint>
#include <string>

#include "servicecontract/model/log/OperationLogSummary.h"

namespace orvane::servicecontract::model::log {

using norix::marshalling::Instant;
using norix::marshalling::Opt;

#define ORVANE_FIELDS_OperationLogHourSummary(F) F(get, Time, time, ORVANE_ABSENT, Opt<Instant>)

class OperationLogHourSummary : public OperationLogSummary {
  ORVANE_RECORD(OperationLogHourSummary, OperationLogSummary, "log.OperationLogHourSummary",
                ORVANE_FIELDS_OperationLogHourSummary)

 public:
  OperationLogHourSummary() = default;
  explicit OperationLogHourSummary(Opt<Instant> time) : m_time(time) {}
  OperationLogHourSummary(Opt<Instant> time, std::int64_t reads, std::int64_t writes, std::int64_t modifies,
                          std::int64_t warnings, std::int64_t errors)
      : OperationLogSummary(reads, writes, modifies, warnings, errors), m_time(time) {}

  // "<hour> { reads: r, writes: w, modifies: m, warnings: x, errors: e }", the hour as an ISO-8601 instant in
  // UTC ("null" without one).
  std::string toString() const override;
};

}  // namespace orvane::servicecontract::model::log
