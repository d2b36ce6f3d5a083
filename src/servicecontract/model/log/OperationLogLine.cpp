/*
 * Labels a log line by its moment alone; level and message play no part.
 */
#include "servicecontract/model/log/OperationLogLine.h"

namespace orvane::servicecontract::model::log {

std::optional<std::string> OperationLogLine::toOmschrijving() const {
  if (!getTime()) return std::nullopt;
  return norix::marshalling::formatInstant(*getTime());
}

}  // namespace orvane::servicecontract::model::log
