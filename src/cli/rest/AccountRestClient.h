#pragma once
// The server's account endpoints.
#include <memory>

#include "cli/rest/AbstractRestClient.h"
#include "servicecontract/model/auth/Account.h"

namespace orvane::cli::rest {

class AccountRestClient : public AbstractRestClient {
 public:
  // The signed-in account ("account/me").
  std::shared_ptr<servicecontract::model::auth::Account> me();
};

}  // namespace orvane::cli::rest
