#pragma once
// The provisioning status of the signed-in account: one row or section per provisioning group, telling whether
// it is active now and whether activating it needs a reason or a provisioning permission.
#include <memory>
#include <vector>

#include "cli/print/CLIObjectPrinter.h"
#include "servicecontract/model/provisioning/GroupProvisioningStatus.h"
#include "servicecontract/model/provisioning/ProvisioningStatus.h"

namespace orvane::cli::print {

using ProvisioningStatusRef = std::shared_ptr<servicecontract::model::provisioning::ProvisioningStatus>;
using GroupProvisioningStatusRef = std::shared_ptr<servicecontract::model::provisioning::GroupProvisioningStatus>;

class ProvisioningStatusPrinter : public CLIObjectPrinter<ProvisioningStatusRef, GroupProvisioningStatusRef> {
 public:
  // The current moment comes from the system clock, or from the clock given (tests).
  ProvisioningStatusPrinter() = default;
  explicit ProvisioningStatusPrinter(Clock clock) : clock_(std::move(clock)) {}

  std::vector<std::string> headers(const ProvisioningStatusRef&) const override;
  std::vector<OutputLine> sectionDetails(const GroupProvisioningStatusRef& entry) const override;
  Text sectionHeader(const GroupProvisioningStatusRef& entry) const override;
  std::vector<GroupProvisioningStatusRef> toElements(const ProvisioningStatusRef& status) const override;
  Cells values(const GroupProvisioningStatusRef& entry) const override;

  // Activating the group needs a provisioning permission (PROVISIONING among its authorizing group types).
  static bool hasProvisioningAuth(const servicecontract::model::provisioning::GroupProvisioningStatus& entry);
  // "inactive" once the provisioning end time has passed, else "active until " and that time; absent when the
  // entry has no end time.
  Text getStatus(const servicecontract::model::provisioning::GroupProvisioningStatus& entry) const;
  // "not required", "granted until " and the permission end time while it lies ahead, or "required"; absent
  // when the entry has no group.
  Text getAuthorizationStatus(const servicecontract::model::provisioning::GroupProvisioningStatus& entry) const;

 private:
  Instant now() const { return clock_ ? clock_() : systemNow(); }
  static Text status(const servicecontract::model::provisioning::GroupProvisioningStatus& entry, Instant now);
  static Text authorization(const servicecontract::model::provisioning::GroupProvisioningStatus& entry, Instant now);

  Clock clock_;
};

}  // namespace orvane::cli::print
