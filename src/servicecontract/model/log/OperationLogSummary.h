#pragma once
// The counts of an operation log: reads, writes and modifications, warnings and errors, as the server gives them.
#include <cstdint>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::log {

#define ORVANE_FIELDS_OperationLogSummary(F)  \
  F(get, Reads, reads, 0, std::int64_t)       \
  F(get, Writes, writes, 0, std::int64_t)     \
  F(get, Modifies, modifies, 0, std::int64_t) \
  F(get, Warnings, warnings, 0, std::int64_t) \
  F(get, Errors, errors, 0, std::int64_t)

class OperationLogSummary : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(OperationLogSummary, norix::restcontract::NonLinkable, "log.OperationLogSummary",
                ORVANE_FIELDS_OperationLogSummary)

 public:
  OperationLogSummary() = default;
  OperationLogSummary(std::int64_t reads, std::int64_t writes, std::int64_t modifies, std::int64_t warnings,
                      std::int64_t errors)
      : m_reads(reads), m_writes(writes), m_modifies(modifies), m_warnings(warnings), m_errors(errors) {}
};

}  // namespace orvane::servicecontract::model::log
