/*
 * Wraps the server's account and provisioning endpoints in typed calls. Most calls form an
 * address, execute it and let the base class check the status and read the record; query instead
 * gathers all pages. Status codes with a special meaning are tested before that general check,
 * because it would replace their specific message. Rotating the password is the one call that may
 * sign in again and repeat itself.
 */
#include "cli/rest/AccountRestClient.h"

namespace orvane::cli::rest {

using norix::commons::IllegalStateException;
using norix::commons::NoSuchElementException;
using norix::marshalling::Uuid;
using servicecontract::model::auth::Account;
using servicecontract::model::provisioning::ProvisioningStatus;
using servicecontract::model::provisioning::TokenPassword;

namespace {
// Shared by reading and rotating the password, which both answer a 409 with it.
constexpr std::string_view kRotatingPasswordNotEnabled = "Rotating password is not enabled.";
}

std::shared_ptr<Account> AccountRestClient::me() {
  HttpResponse response = execute(relative("account/me"), "GET");
  return read<Account>(std::move(response));
}

// Reads one unpaged answer and takes its first item. A missing list, an empty one and a null first
// item all end in the same not-found failure.
AccountRestClient::AccountRef AccountRestClient::get(const Uuid& uuid) {
  std::string address = resolve("account").queryParam("uuid", uuid.str()).build();
  HttpResponse response = execute(absolute(address), "GET");
  auto wrapper = readList<WRAPPER_TYPE>(std::move(response));
  const auto& items = wrapper->getItems();
  if (!items || items->empty() || !items->front())
    throw NoSuchElementException("No accounts with UUID '" + uuid.str() + "' exists or permission denied.");
  return items->front();
}

std::vector<AccountRestClient::AccountRef> AccountRestClient::query(const std::optional<std::string>& name,
                                                                    const std::optional<Uuid>& uuid,
                                                                    const std::optional<std::string>& matches,
                                                                    const std::optional<std::string>& query) {
  UriBuilder address = resolve("/account");
  if (name) address.queryParam("username", *name);
  if (uuid) address.queryParam("uuid", uuid->str());
  // An empty match text is left out as if not given, whereas a name or query that is present is
  // sent even when empty.
  if (matches && !matches->empty()) address.queryParam("usernameContains", *matches);
  if (query) address.queryParam("q", *query);
  address.queryParam("sort", "asc-username");
  return readAll<WRAPPER_TYPE>(address.build());
}

AccountRestClient::ProvisioningStatusRef AccountRestClient::getProvisioningStatus(
    const std::optional<std::string>& filter, const std::optional<Uuid>& groupUuid) {
  UriBuilder address = resolve("account/provisioning");
  // An empty filter is dropped, so it asks the same as no filter at all.
  if (filter && !filter->empty()) address.queryParam("filter", *filter);
  if (groupUuid) address.queryParam("groupUuid", groupUuid->str());
  HttpResponse response = execute(absolute(address.build()), "GET");
  return read<ProvisioningStatus>(std::move(response));
}

AccountRestClient::ProvisioningStatusRef AccountRestClient::updateProvisioningStatus(
    const ProvisioningStatus& status, const std::optional<std::string>& reason) {
  UriBuilder address = resolve("account/provisioning");
  if (reason && !reason->empty()) address.queryParam("reason", *reason);
  HttpRequest request = absolute(address.build());
  json(request, status);
  HttpResponse response = execute(std::move(request), "PUT");
  // This answer has status rules of its own: a 406 is no version mismatch here.
  if (response.status == 200) return read<ProvisioningStatus>(std::move(response));
  // Unlike in rotateTokenPassword, a 401 here leads to no new sign-in.
  if (response.status == 401)
    throw IllegalStateException(std::string(
        "Server refused provisioning update with a HTTP 401. Please note that if you provision a group for the "
        "first time, you need to do so via the web console."));
  // Catches whatever is left, including other success codes: a 204 fails too, as no updated status
  // could be read from it.
  throw IllegalStateException("Server gave HTTP " + std::to_string(response.status));
}

std::shared_ptr<TokenPassword> AccountRestClient::getTokenPassword() {
  HttpResponse response = execute(relative("account/provisioning/tokenpwd"), "GET");
  // Must stand before read, whose status check would turn the 409 into the general server error.
  if (response.status == 409) throw IllegalStateException(std::string(kRotatingPasswordNotEnabled));
  return read<TokenPassword>(std::move(response));
}

bool AccountRestClient::rotateTokenPassword() {
  // Builds the request inside the closure, so the second run carries the token acquired in
  // between.
  auto post = [this] { return execute(relative("account/provisioning/rotatepwd"), "POST"); };
  HttpResponse response = post();
  if (response.status == 409) throw IllegalStateException(std::string(kRotatingPasswordNotEnabled));
  // Absent means the first answer was below 400 or above 599; of those, only 200 counts as
  // success.
  std::optional<HttpResponse> retried = retryWithReAuth(response, post);
  if (!retried) {
    if (response.status == 200) return true;
    throw error(response);
  }
  // After signing in again: no further sign-in, every refusal is the mapped failure.
  if (retried->status == 409) throw IllegalStateException(std::string(kRotatingPasswordNotEnabled));
  // A second 401 throws here, which limits the call to one repeat.
  checkResponseCode(*retried);
  if (retried->status == 200) return true;
  throw error(*retried);
}

}  // namespace orvane::cli::rest
