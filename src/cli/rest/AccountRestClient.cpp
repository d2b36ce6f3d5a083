#include "cli/rest/AccountRestClient.h"

namespace orvane::cli::rest {

using servicecontract::model::auth::Account;

std::shared_ptr<Account> AccountRestClient::me() {
  HttpResponse response = execute(relative("account/me"), "GET");
  return read<Account>(response);
}

}  // namespace orvane::cli::rest
