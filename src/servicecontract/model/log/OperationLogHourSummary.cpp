/*
 * Renders one hour's counts as a single line, taking the counters from the base class. With no
 * hour and no counts it gives "null { reads: 0, writes: 0, modifies: 0, warnings: 0, errors: 0 }".
 */
#include "servicecontract/model/log/OperationLogHourSummary.h"

namespace orvane::servicecontract::model::log {

std::string OperationLogHourSummary::toString() const {
  std::string out = getTime() ? norix::marshalling::formatInstant(*getTime()) : "null";
  out += " { reads: " + std::to_string(getReads());
  out += ", writes: " + std::to_string(getWrites());
  out += ", modifies: " + std::to_string(getModifies());
  out += ", warnings: " + std::to_string(getWarnings());
  out += ", errors: " + std::to_string(getErrors());
  out += " }";
  return out;
}

}  // namespace orvane::servicecontract::model::log
