/*
 * Looks up groups through one server endpoint, either a single group by UUID or all that match a
 * set of filters. Both ways build the address first and read the answer as the same list wrapper.
 */
#include "cli/rest/GroupRestClient.h"

namespace orvane::cli::rest {

using norix::commons::NoSuchElementException;
using norix::marshalling::Uuid;

GroupRestClient::GroupRef GroupRestClient::get(const Uuid& uuid) {
  std::string address = resolve("group").queryParam("uuid", uuid.str()).build();
  HttpResponse response = execute(absolute(address), "GET");
  auto wrapper = readList<WRAPPER_TYPE>(std::move(response));
  const auto& items = wrapper->getItems();
  // Even a single look-up is answered with a list; an absent list, an empty one and a null first
  // entry all count as not found.
  if (!items || items->empty() || !items->front())
    throw NoSuchElementException("No group with UUID '" + uuid.str() + "' exists or permission denied.");
  return items->front();
}

std::vector<GroupRestClient::GroupRef> GroupRestClient::query(const std::optional<std::string>& name,
                                                              const std::optional<Uuid>& uuid,
                                                              const std::optional<std::string>& matches,
                                                              const std::optional<std::string>& query,
                                                              const std::optional<std::int64_t>& accountId) {
  UriBuilder address = resolve("/group");
  // Filters that are present are combined in one address: name "ops" alone gives
  // name=ops&sort=asc-name.
  if (name) address.queryParam("name", *name);
  if (uuid) address.queryParam("uuid", uuid->str());
  if (matches && !matches->empty()) address.queryParam("nameContains", *matches);
  if (query) address.queryParam("q", *query);
  if (accountId) address.queryParam("containsAccount", std::to_string(*accountId));
  address.queryParam("sort", "asc-name");
  return readAll<WRAPPER_TYPE>(address.build());
}

}  // namespace orvane::cli::rest
