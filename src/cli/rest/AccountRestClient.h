#pragma once
// The server's account endpoints: the signed-in account, the look-up of one account, the account query, and
// the signed-in account's provisioning (its status and its rotating password).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/rest/AbstractRestClient.h"
#include "norix/marshalling/ValueTypes.h"
#include "servicecontract/model/SegmentedLinkableWrapper.h"
#include "servicecontract/model/auth/Account.h"
#include "servicecontract/model/provisioning/ProvisioningStatus.h"
#include "servicecontract/model/provisioning/TokenPassword.h"

namespace orvane::cli::rest {

class AccountRestClient : public AbstractRestClient {
 public:
  // The reply of the look-up by UUID and each page of the query.
  using WRAPPER_TYPE = servicecontract::model::SegmentedLinkableWrapper<servicecontract::model::auth::Account>;
  using AccountRef = std::shared_ptr<servicecontract::model::auth::Account>;
  using ProvisioningStatusRef = std::shared_ptr<servicecontract::model::provisioning::ProvisioningStatus>;

  // The signed-in account ("account/me").
  std::shared_ptr<servicecontract::model::auth::Account> me();

  // The account with the UUID; NoSuchElementException when the server shows none.
  AccountRef get(const norix::marshalling::Uuid& uuid);

  // Every account that matches, over all pages, sorted by username. An empty `matches` is not sent; an empty
  // name or query is.
  std::vector<AccountRef> query(const std::optional<std::string>& name,
                                const std::optional<norix::marshalling::Uuid>& uuid,
                                const std::optional<std::string>& matches, const std::optional<std::string>& query);

  // The signed-in account's provisioning groups; neither argument narrows the answer to all of them.
  ProvisioningStatusRef getProvisioningStatus(const std::optional<std::string>& filter,
                                              const std::optional<norix::marshalling::Uuid>& groupUuid);
  // Sends the whole status back; the answer is the server's updated status with its per-group reports.
  ProvisioningStatusRef updateProvisioningStatus(const servicecontract::model::provisioning::ProvisioningStatus& status,
                                                 const std::optional<std::string>& reason);

  // The account's rotating password; "Rotating password is not enabled." on 409.
  std::shared_ptr<servicecontract::model::provisioning::TokenPassword> getTokenPassword();
  // Has the server rotate it, once more after the user signed in again when the server asks for that.
  bool rotateTokenPassword();
};

}  // namespace orvane::cli::rest
