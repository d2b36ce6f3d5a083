/*
 * Makes a membership from an account and tests whether it is a lasting manager's.
 */
#include "servicecontract/model/group/GroupAccount.h"

#include "servicecontract/model/PrimerSupport.h"

namespace orvane::servicecontract::model::group {

GroupAccount::GroupAccount(const AccountPrimer* account) {
  const AccountPrimer& source = requireReferenceSource(account, "GroupAccount");
  setLink(requireSelfLink(source, "GroupAccount"));
  setUsername(source.getUsername());
}

// Absent rights do not equal MANAGER and give false; so does an end date, even one already past.
bool GroupAccount::isManagerWithoutEndDate() const { return getRights() == GroupRights::MANAGER && !getEndDate(); }

}  // namespace orvane::servicecontract::model::group
