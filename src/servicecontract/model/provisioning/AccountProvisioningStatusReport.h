#pragma once
// The outcome of provisioning an account, per provisioned group and per system, with summary answers.
#include <utility>
#include <vector>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/provisioning/AccountProvisioningStatus.h"

namespace orvane::servicecontract::model::provisioning {

using norix::marshalling::List;
using norix::marshalling::Ref;

#define ORVANE_FIELDS_AccountProvisioningStatusReport(F) \
  F(get, Status, status, ORVANE_EMPTY, List<Ref<AccountProvisioningStatus>>)

class AccountProvisioningStatusReport : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AccountProvisioningStatusReport, norix::restcontract::NonLinkable,
                "provisioning.AccountProvisioningStatusReport", ORVANE_FIELDS_AccountProvisioningStatusReport)

 public:
  AccountProvisioningStatusReport() = default;
  explicit AccountProvisioningStatusReport(std::vector<Ref<AccountProvisioningStatus>> status)
      : m_status(std::move(status)) {}

  // The summary answers treat a missing list as empty and a missing entry as one that is neither OK, failed nor
  // waiting for configuration.
  bool isAllOk() const;
  bool isAnyOk() const;
  bool isAnyError() const;
  bool isConfigurationRequired() const;
  // The failed entries in report order, in a list of their own.
  std::vector<Ref<AccountProvisioningStatus>> getAllErrorStatus() const;
};

}  // namespace orvane::servicecontract::model::provisioning
