/*
 * Prints an error kind with its object names, keeping an absent list (null) apart from an empty
 * one ([]).
 */
#include "servicecontract/model/request/ModificationRequestReportErrorDetails.h"

namespace orvane::servicecontract::model::request {

std::string ModificationRequestReportErrorDetails::toString() const {
  std::string out = "<ModificationRequestReportErrorDetails error=";
  out += getError() ? std::string(norix::marshalling::enumName(*getError())) : "null";
  out += " names=";
  if (!getNames()) {
    out += "null";
  } else {
    out += "[";
    bool first = true;
    for (const std::string& name : *getNames()) {
      // The separator goes before each name but the first, so a single name a gives [a].
      if (!first) out += ", ";
      out += name;
      first = false;
    }
    out += "]";
  }
  out += ">";
  return out;
}

}  // namespace orvane::servicecontract::model::request
