#pragma once
// Traces the start and the end of every HTTP exchange through the environment's verbose trace.
#include <string_view>

#include "cli/rest/HttpClient.h"

namespace orvane::cli {
class CLIEnvironment;
}

namespace orvane::cli::rest {

class RequestLoggingFilter final : public HttpFilter {
 public:
  // The request property that carries the start time (milliseconds since the epoch) to the response hook.
  static constexpr std::string_view REQUEST_START = "request-start";

  explicit RequestLoggingFilter(CLIEnvironment& env) : env_(env) {}

  void filter(HttpRequest& request) override;
  void filter(const HttpRequest& request, const HttpResponse& response) override;

 private:
  CLIEnvironment& env_;
};

}  // namespace orvane::cli::rest
