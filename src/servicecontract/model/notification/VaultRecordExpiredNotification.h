#pragma once
// A vault record's end date has passed or is near. The message key depends on the calendar date of the call.
#include <string>

#include "servicecontract/model/notification/Notification.h"
#include "servicecontract/model/vault/VaultRecord.h"

namespace orvane::servicecontract::model::notification {

#define ORVANE_FIELDS_VaultRecordExpiredNotification(F) F(get, Record, record, ORVANE_ABSENT, Ref<vault::VaultRecord>)

class VaultRecordExpiredNotification : public Notification {
  ORVANE_RECORD(VaultRecordExpiredNotification, Notification, "notification.VaultRecordExpiredNotification",
                ORVANE_FIELDS_VaultRecordExpiredNotification)

 public:
  // Whether the record's end date lies strictly before today (the system clock, read once, in the local time
  // zone) or before `today`.
  bool isExpired() const;
  bool isExpired(const LocalDate& today) const;
  // Whether the record's vault belongs to a group (its additional object "vaultholder").
  bool isFromGroup() const;

  std::string getDescriptionI18NKey(const NotificationContext& context) const override;
  // The message key on the calendar day `today`.
  std::string getDescriptionI18NKey(const NotificationContext& context, const LocalDate& today) const;
  // "recordName", "vaultName" (the display text of the vault's holder) and "endDate".
  I18NParameters getI18NNamedParameters() const override;
  Ref<norix::restcontract::Linkable> getSubject() const override { return getRecord(); }
};

}  // namespace orvane::servicecontract::model::notification
