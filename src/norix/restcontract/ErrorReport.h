#pragma once
// The server's error body: the REST transport builds the user's message from `applicationError`, `exception`
// and `message`. A plain record: it carries no "$type".
#include <cstdint>
#include <string>

#include "norix/marshalling/Record.h"

namespace orvane::norix::restcontract {

using marshalling::List;
using marshalling::Map;
using marshalling::Text;

#define ORVANE_FIELDS_ErrorReport(F)                                                                   \
  F(get, Code, code, 0, std::int32_t)                                                                  \
  F(get, Reason, reason, ORVANE_ABSENT, Text)                                                          \
  F(get, Exception, exception, ORVANE_ABSENT, Text)                                                    \
  F(get, Message, message, ORVANE_ABSENT, Text)                                                        \
  F(get, ApplicationError, applicationError, ORVANE_ABSENT, Text)                                      \
  F(get, ApplicationErrorParameters, applicationErrorParameters, ORVANE_EMPTY, Map<std::string, Text>) \
  F(get, ErrorDetails, errorDetails, ORVANE_ABSENT, List<std::string>)                                 \
  F(get, Stacktrace, stacktrace, ORVANE_ABSENT, List<std::string>)

class ErrorReport : public marshalling::Record {
  ORVANE_RECORD(ErrorReport, marshalling::Record, "ErrorReport", ORVANE_FIELDS_ErrorReport)

 public:
  ErrorReport() = default;
  // Stores the value under the name (replacing an earlier one), creating the map when the report has none.
  ErrorReport& withErrorParameter(std::string name, Text value) {
    if (!m_applicationErrorParameters) m_applicationErrorParameters.emplace();
    m_applicationErrorParameters->put(std::move(name), std::move(value));
    return *this;
  }
};

}  // namespace orvane::norix::restcontract
