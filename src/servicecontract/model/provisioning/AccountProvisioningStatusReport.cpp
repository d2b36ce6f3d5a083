/*
 * Answers questions about a whole report by running one test over its entries. The members share
 * two helpers, which in turn share one way of reading a list that may be absent.
 */
#include "servicecontract/model/provisioning/AccountProvisioningStatusReport.h"

#include <algorithm>

namespace orvane::servicecontract::model::provisioning {

namespace {
using Entries = std::vector<Ref<AccountProvisioningStatus>>;

const Entries& entriesOf(const List<Ref<AccountProvisioningStatus>>& status) {
  // Static, because the function returns a reference that has to outlive the call.
  static const Entries none;
  return status ? *status : none;
}

// True for an empty or absent list, so a report without entries counts as all OK. A null entry
// makes it false.
template <class Test>
bool all(const List<Ref<AccountProvisioningStatus>>& status, Test test) {
  const Entries& e = entriesOf(status);
  return std::all_of(e.begin(), e.end(), [&](const Ref<AccountProvisioningStatus>& s) { return s && test(*s); });
}

// False for an empty or absent list; null entries are skipped, so OK plus null is any OK but not
// all OK.
template <class Test>
bool any(const List<Ref<AccountProvisioningStatus>>& status, Test test) {
  const Entries& e = entriesOf(status);
  return std::any_of(e.begin(), e.end(), [&](const Ref<AccountProvisioningStatus>& s) { return s && test(*s); });
}
}  // namespace

bool AccountProvisioningStatusReport::isAllOk() const {
  return all(m_status, [](const AccountProvisioningStatus& s) { return s.isOk(); });
}

bool AccountProvisioningStatusReport::isAnyOk() const {
  return any(m_status, [](const AccountProvisioningStatus& s) { return s.isOk(); });
}

bool AccountProvisioningStatusReport::isAnyError() const {
  return any(m_status, [](const AccountProvisioningStatus& s) { return s.isError(); });
}

bool AccountProvisioningStatusReport::isConfigurationRequired() const {
  return any(m_status, [](const AccountProvisioningStatus& s) { return s.isConfigurationRequired(); });
}

std::vector<Ref<AccountProvisioningStatus>> AccountProvisioningStatusReport::getAllErrorStatus() const {
  std::vector<Ref<AccountProvisioningStatus>> errors;
  for (const auto& s : entriesOf(m_status))
    if (s && s->isError()) errors.push_back(s);
  return errors;
}

}  // namespace orvane::servicecontract::model::provisioning
