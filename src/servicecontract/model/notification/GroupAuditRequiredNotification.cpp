/*
 * Computes the review status from the due date on each call and supplies the group's name to a
 * fixed message key. The status does not enter the key.
 */
#include "servicecontract/model/notification/GroupAuditRequiredNotification.h"

#include <chrono>

namespace orvane::servicecontract::model::notification {

audit::AuditRequiredStatus GroupAuditRequiredNotification::getStatus() const { return getStatus(Instant::now()); }

audit::AuditRequiredStatus GroupAuditRequiredNotification::getStatus(Instant now) const {
  if (!getDueDate()) return audit::AuditRequiredStatus::NONE;
  // The due moment itself is still PENDING: with a due time of 09:00:00, OVERDUE starts only after
  // it.
  return now > *getDueDate() ? audit::AuditRequiredStatus::OVERDUE : audit::AuditRequiredStatus::PENDING;
}

std::string GroupAuditRequiredNotification::getDescriptionI18NKey(const NotificationContext&) const {
  return "notification.groupauditrequested.description.long";
}

I18NParameters GroupAuditRequiredNotification::getI18NNamedParameters() const {
  I18NParameters parameters;
  parameters.put("groupName", i18nValue(getGroup() ? getGroup()->getName() : std::nullopt));
  return parameters;
}

}  // namespace orvane::servicecontract::model::notification
