#pragma once
// The server's group endpoints: the look-up of one group and the group query.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/rest/AbstractRestClient.h"
#include "norix/marshalling/ValueTypes.h"
#include "servicecontract/model/SegmentedLinkableWrapper.h"
#include "servicecontract/model/group/Group.h"

namespace orvane::cli::rest {

class GroupRestClient : public AbstractRestClient {
 public:
  // The reply of the look-up by UUID and each page of the query.
  using WRAPPER_TYPE = servicecontract::model::SegmentedLinkableWrapper<servicecontract::model::group::Group>;
  using GroupRef = std::shared_ptr<servicecontract::model::group::Group>;

  // The group with the UUID; NoSuchElementException when the server shows none.
  GroupRef get(const norix::marshalling::Uuid& uuid);

  // Every group that matches, over all pages, sorted by name; with an account id only the groups that
  // account is a member of. An empty `matches` is not sent; an empty name or query is.
  std::vector<GroupRef> query(const std::optional<std::string>& name,
                              const std::optional<norix::marshalling::Uuid>& uuid,
                              const std::optional<std::string>& matches, const std::optional<std::string>& query,
                              const std::optional<std::int64_t>& accountId);
};

}  // namespace orvane::cli::rest
