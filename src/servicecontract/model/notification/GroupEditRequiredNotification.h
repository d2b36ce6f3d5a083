#pragma once
// A group must be edited, for a reason, with the values that the message uses. Two of these are equal only when
// they also name the same reason.
#include <string>
#include <string_view>

#include "servicecontract/model/group/Group.h"
#include "servicecontract/model/group/GroupEditRequiredReason.h"
#include "servicecontract/model/notification/Notification.h"

namespace orvane::servicecontract::model::notification {

using norix::marshalling::Map;

#define ORVANE_FIELDS_GroupEditRequiredNotification(F)                       \
  F(get, Group, group, ORVANE_ABSENT, Ref<group::Group>)                     \
  F(get, Reason, reason, ORVANE_ABSENT, Opt<group::GroupEditRequiredReason>) \
  F(get, Parameters, parameters, ORVANE_EMPTY, Map<std::string, Text>)

class GroupEditRequiredNotification : public Notification {
  ORVANE_RECORD(GroupEditRequiredNotification, Notification, "notification.GroupEditRequiredNotification",
                ORVANE_FIELDS_GroupEditRequiredNotification)

 public:
  // Names of entries of `parameters`.
  static constexpr std::string_view AUDIT_INTERVAL = "interval";
  static constexpr std::string_view AUDIT_MONTHS = "months";
  static constexpr std::string_view MINIMUM_NR_MANAGERS = "minimumNrManagers";

  // "notification.groupeditrequired.<REASON>.long"; for the audit-interval reason followed by "." and the interval
  // when it is below 2 or exactly 12, else by ".n".
  std::string getDescriptionI18NKey(const NotificationContext& context) const override;
  // "groupName", then every entry of `parameters`, which may replace it.
  I18NParameters getI18NNamedParameters() const override;
  Ref<norix::restcontract::Linkable> getSubject() const override { return getGroup(); }
  // The base key followed by the reason.
  std::string mailKey() const override;

  bool equals(const norix::marshalling::Record& other) const override;
  std::size_t hashCode() const override;
};

}  // namespace orvane::servicecontract::model::notification
