/*
 * Derives a log's display text from its start time alone, whatever its kind or outcome.
 */
#include "servicecontract/model/log/OperationLog.h"

namespace orvane::servicecontract::model::log {

std::optional<std::string> OperationLog::toOmschrijving() const {
  if (!getStartTime()) return std::nullopt;
  return norix::marshalling::formatInstant(*getStartTime());
}

}  // namespace orvane::servicecontract::model::log
