#pragma once
// The reader for whom a notification's message key is built: the account that reads it and whether that account
// belongs to more than one organisational unit. A plain value, never sent.
#include <utility>

#include "norix/marshalling/Record.h"
#include "servicecontract/model/auth/Account.h"

namespace orvane::servicecontract::model::notification {

class NotificationContext {
 public:
  NotificationContext(norix::marshalling::Ref<auth::Account> account, bool inMultipleOrganizationalUnits)
      : account_(std::move(account)), inMultipleOrganizationalUnits_(inMultipleOrganizationalUnits) {}

  const norix::marshalling::Ref<auth::Account>& getAccount() const { return account_; }
  bool isInMultipleOrganizationalUnits() const { return inMultipleOrganizationalUnits_; }

 private:
  norix::marshalling::Ref<auth::Account> account_;
  bool inMultipleOrganizationalUnits_;
};

}  // namespace orvane::servicecontract::model::notification
