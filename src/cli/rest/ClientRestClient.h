#pragma once
// The server's client-application endpoints.
#include <memory>

#include "cli/rest/AbstractRestClient.h"
#include "servicecontract/model/client/OAuth2Client.h"

namespace orvane::cli::rest {

class ClientRestClient : public AbstractRestClient {
 public:
  // The signed-in client application ("client/me").
  std::shared_ptr<servicecontract::model::client::OAuth2Client> me();
};

}  // namespace orvane::cli::rest
