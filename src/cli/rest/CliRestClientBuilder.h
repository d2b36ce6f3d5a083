#pragma once
// Makes, once per run, the HTTP client through which every request of the program goes (with the request
// trace as its filter) and hands out the run's JSON mapper.
#include <memory>

#include "cli/ServiceAccess.h"
#include "cli/rest/HttpClient.h"

namespace orvane::cli::rest {

class CliRestClientBuilder : public ServiceAccess {
 public:
  // Builds the client over libcurl with the request-logging filter; a second call changes nothing.
  void init();
  // The client (built on first use when `init` has not run).
  HttpClient& getClient();
  const norix::marshalling::ObjectMapper& getMapper() const { return objectMapper(); }

  // Replaces what carries the requests, keeping the filters (tests answer requests without a network).
  void setTransport(std::unique_ptr<HttpTransport> transport);

 private:
  std::unique_ptr<HttpClient> client_;
};

}  // namespace orvane::cli::rest
