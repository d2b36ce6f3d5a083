#pragma once
// A group needs a review of its membership, for a reason and by a due date. Its status depends on the moment of
// the call.
#include <string>

#include "servicecontract/model/audit/AuditRequiredSourceType.h"
#include "servicecontract/model/audit/AuditRequiredStatus.h"
#include "servicecontract/model/group/Group.h"
#include "servicecontract/model/notification/Notification.h"

namespace orvane::servicecontract::model::notification {

#define ORVANE_FIELDS_GroupAuditRequiredNotification(F)                  \
  F(get, Group, group, ORVANE_ABSENT, Ref<group::Group>)                 \
  F(get, Type, type, ORVANE_ABSENT, Opt<audit::AuditRequiredSourceType>) \
  F(get, DueDate, dueDate, ORVANE_ABSENT, Opt<Instant>)

class GroupAuditRequiredNotification : public Notification {
  ORVANE_RECORD(GroupAuditRequiredNotification, Notification, "notification.GroupAuditRequiredNotification",
                ORVANE_FIELDS_GroupAuditRequiredNotification)

 public:
  // NONE without a due date, OVERDUE once the current moment (the system clock, read once) or `now` lies after
  // it, PENDING otherwise.
  audit::AuditRequiredStatus getStatus() const;
  audit::AuditRequiredStatus getStatus(Instant now) const;

  std::string getDescriptionI18NKey(const NotificationContext& context) const override;
  I18NParameters getI18NNamedParameters() const override;
  Ref<norix::restcontract::Linkable> getSubject() const override { return getGroup(); }
};

}  // namespace orvane::servicecontract::model::notification
