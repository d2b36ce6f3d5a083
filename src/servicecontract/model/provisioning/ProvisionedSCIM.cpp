/*
 * Translates the chosen SCIM vendor into concrete protocol switches by writing a fixed row of
 * values through the record's setters.
 */
#include "servicecontract/model/provisioning/ProvisionedSCIM.h"

namespace orvane::servicecontract::model::provisioning {

void ProvisionedSCIM::updateQuirksFromVendor() {
  if (!getVendor()) return;
  // One row per vendor that knows its switches; Orvane's own connector only needs whole-object writes, and a
  // custom vendor keeps whatever was set by hand.
  struct Quirks {
    // The rows below are filled in by position, so this order must match them; swapping two bools
    // would still compile but change what each vendor gets.
    bool passwordSupported;
    bool useScimJsonMimetype;
    SCIMUpdateStrategy updateStrategy;
    std::int32_t pageSize;
    bool cursorBasedPagination;
    bool filterActiveUsersSupported;
    bool externalIdSupported;
    bool groupsSupported;
  };
  // Overwrites all eight switches, including any that were set by hand before.
  auto apply = [this](const Quirks& q) {
    setPasswordSupported(q.passwordSupported);
    setUseScimJsonMimetype(q.useScimJsonMimetype);
    setUpdateStrategy(q.updateStrategy);
    setPageSize(q.pageSize);
    setCursorBasedPagination(q.cursorBasedPagination);
    setFilterActiveUsersSupported(q.filterActiveUsersSupported);
    setExternalIdSupported(q.externalIdSupported);
    setGroupsSupported(q.groupsSupported);
  };
  // The early return above guarantees that a vendor is present here.
  switch (*getVendor()) {
    case ProvisionedSCIMVendor::DEFAULT:
      // Differs from a new record, which also has vendor DEFAULT, in externalIdSupported and
      // groupsSupported: both start false and become true here.
      apply({true, true, SCIMUpdateStrategy::PATCH, 100, false, true, true, true});
      break;
    case ProvisionedSCIMVendor::AWS:
      // The only row that turns on cursor-based pagination.
      apply({false, false, SCIMUpdateStrategy::PATCH, 100, true, false, true, true});
      break;
    case ProvisionedSCIMVendor::KEYSTONE:
      apply({true, false, SCIMUpdateStrategy::DELETE_POST, 100, false, true, true, true});
      break;
    case ProvisionedSCIMVendor::CALVOST_ORVANE_CONNECTOR:
      // The other seven switches keep their values, so changing from AWS to this vendor leaves
      // cursor-based pagination on.
      setUpdateStrategy(SCIMUpdateStrategy::PUT);
      break;
    case ProvisionedSCIMVendor::CUSTOM:
      break;
  }
}

}  // namespace orvane::servicecontract::model::provisioning
