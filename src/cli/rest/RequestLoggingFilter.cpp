/*
 * Traces each exchange in two verbose lines, one before the request is sent and one with its
 * answer's status. The start time travels between the two hooks in the request's own properties,
 * so the filter itself holds no state per exchange.
 */
#include "cli/rest/RequestLoggingFilter.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "cli/CLIEnvironment.h"

namespace orvane::cli::rest {

namespace {

long long millisecondsNow(const CLIEnvironment& env) { return env.now().toEpochMilli(); }

}  // namespace

void RequestLoggingFilter::filter(HttpRequest& request) {
  env_.vlog("Start of client request: " + request.method + " on " + request.addressForTrace());
  request.properties[std::string(REQUEST_START)] = std::to_string(millisecondsNow(env_));
}

void RequestLoggingFilter::filter(const HttpRequest& request, const HttpResponse& response) {
  long long elapsed = 0;
  if (auto it = request.properties.find(std::string(REQUEST_START)); it != request.properties.end()) {
    try {
      elapsed = millisecondsNow(env_) - std::stoll(it->second);
    } catch (const std::exception&) {
      // std::stoll throws on text that is no number or overflows; the line then reports 0ms, as
      // for a missing property.
      elapsed = 0;
    }
  }
  env_.vlog("End of client request (" + std::to_string(elapsed) + "ms): " + request.method + " on " +
            request.addressForTrace() + ", status " + std::to_string(response.status));
}

}  // namespace orvane::cli::rest
