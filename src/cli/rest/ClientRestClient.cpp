/*
 * Fetches the signed-in client application with one GET and turns the response into the typed
 * model.
 */
#include "cli/rest/ClientRestClient.h"

namespace orvane::cli::rest {

using servicecontract::model::client::OAuth2Client;

std::shared_ptr<OAuth2Client> ClientRestClient::me() {
  HttpResponse response = execute(relative("client/me"), "GET");
  return read<OAuth2Client>(std::move(response));
}

}  // namespace orvane::cli::rest
