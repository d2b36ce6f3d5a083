#pragma once
// Usage errors of the command line. The run frame reports a ParseException raised while the command line is
// parsed as a usage error (message, empty line, help, status 2); raised later by a command it is an ordinary
// failure (status 1).
#include <string>
#include <vector>

#include "norix/commons/Exceptions.h"

namespace orvane::cli::parser {

ORVANE_EXCEPTION_KIND(ParseException, norix::commons::RuntimeException)
ORVANE_EXCEPTION_KIND(ParseArgumentsMissingException, ParseException)

// "Required arguments are missing: '--name,--enddate'".
inline ParseArgumentsMissingException argumentsMissing(const std::vector<std::string>& names) {
  std::string joined;
  for (const auto& name : names) {
    if (!joined.empty()) joined += ',';
    joined += name;
  }
  return ParseArgumentsMissingException("Required arguments are missing: '" + joined + "'");
}

}  // namespace orvane::cli::parser
