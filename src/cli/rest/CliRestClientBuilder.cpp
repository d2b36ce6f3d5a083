/*
 * Builds the shared HTTP client on first need, so `getClient` and `setTransport` work without a
 * prior `init`. Swapping the transport leaves the client object and its logging filter in place.
 */
#include "cli/rest/CliRestClientBuilder.h"

#include "cli/rest/RequestLoggingFilter.h"

namespace orvane::cli::rest {

void CliRestClientBuilder::init() {
  if (client_) return;
  client_ = std::make_unique<HttpClient>(std::make_unique<CurlTransport>());
  client_->addFilter(std::make_shared<RequestLoggingFilter>(env()));
}

HttpClient& CliRestClientBuilder::getClient() {
  if (!client_) init();
  return *client_;
}

void CliRestClientBuilder::setTransport(std::unique_ptr<HttpTransport> transport) {
  getClient().setTransport(std::move(transport));
}

}  // namespace orvane::cli::rest
