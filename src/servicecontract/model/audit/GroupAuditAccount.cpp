/*
 * Derives the new-member test and the display text of an audit line from its stored fields.
 */
#include "servicecontract/model/audit/GroupAuditAccount.h"

namespace orvane::servicecontract::model::audit {

// An absent action equals neither constant, so the line does not count as a new member.
bool GroupAuditAccount::isNewMember() const {
  return getAction() == AuditAccountAction::ADD_AS_MANAGER || getAction() == AuditAccountAction::ADD_AS_NORMAL;
}

// With display name "Ann" and no username this gives "Ann (null)"; with both absent the result is
// absent too.
std::optional<std::string> GroupAuditAccount::toOmschrijving() const {
  const Text& displayName = getDisplayName();
  const Text& username = getUsername();
  if (!displayName || displayName == username) return username;
  return *displayName + " (" + username.value_or("null") + ")";
}

}  // namespace orvane::servicecontract::model::audit
