#pragma once
// Groups require a rotating password.
#include <string>

#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/notification/Notification.h"

namespace orvane::servicecontract::model::notification {

using norix::marshalling::List;

#define ORVANE_FIELDS_RotatingPasswordRequiredNotification(F) \
  F(get, Groups, groups, ORVANE_ABSENT, List<Ref<group::GroupPrimer>>)

class RotatingPasswordRequiredNotification : public Notification {
  ORVANE_RECORD(RotatingPasswordRequiredNotification, Notification, "notification.RotatingPasswordRequiredNotification",
                ORVANE_FIELDS_RotatingPasswordRequiredNotification)

 public:
  // "notification.rotatingpwdrequired.description", with ".nogroups" when there are no groups.
  std::string getDescriptionI18NKey(const NotificationContext& context) const override;
  // "groups": the groups' names, in list order.
  I18NParameters getI18NNamedParameters() const override;
  Ref<norix::restcontract::Linkable> getSubject() const override { return nullptr; }
};

}  // namespace orvane::servicecontract::model::notification
