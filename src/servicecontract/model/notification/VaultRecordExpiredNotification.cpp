/*
 * Builds the message key and parameters for a vault record from two independent tests, one on its
 * end date and one on the type of its vault's holder. The overloads without a date read the clock
 * and pass that day on, so the rules themselves work for a fixed day. A null record is accepted
 * throughout.
 */
#include "servicecontract/model/notification/VaultRecordExpiredNotification.h"

#include "norix/commons/LocalZone.h"
#include "servicecontract/model/AdditionalObjectKeys.h"
#include "servicecontract/model/group/GroupPrimer.h"

namespace orvane::servicecontract::model::notification {

namespace {

// Today's date in the local zone, from one reading of the system clock.
LocalDate localToday() { return norix::commons::localDate(Instant::now().epochSecond()); }

}  // namespace

bool VaultRecordExpiredNotification::isExpired() const { return isExpired(localToday()); }

bool VaultRecordExpiredNotification::isExpired(const LocalDate& today) const {
  // Without an end date nothing can have expired, so the key then says ".expiresoon".
  if (!getRecord() || !getRecord()->getEndDate()) return false;
  // Compared as whole days: an end date of 2024-05-10 is not expired on the 10th, but is on the
  // 11th.
  return date::sys_days{*getRecord()->getEndDate()} < date::sys_days{today};
}

bool VaultRecordExpiredNotification::isFromGroup() const {
  if (!getRecord()) return false;
  auto holder = getRecord()->getAdditionalObjects(AdditionalObjectKeys::VAULTHOLDER);
  // A null holder or one of another type fails the cast and counts as personal.
  return std::dynamic_pointer_cast<group::GroupPrimer>(holder) != nullptr;
}

std::string VaultRecordExpiredNotification::getDescriptionI18NKey(const NotificationContext& context) const {
  return getDescriptionI18NKey(context, localToday());
}

std::string VaultRecordExpiredNotification::getDescriptionI18NKey(const NotificationContext&,
                                                                  const LocalDate& today) const {
  return std::string("notification.vaultrecordexpired") + (isExpired(today) ? ".hasexpired" : ".expiresoon") +
         (isFromGroup() ? ".group" : ".personal");
}

I18NParameters VaultRecordExpiredNotification::getI18NNamedParameters() const {
  I18NParameters parameters;
  const auto& record = getRecord();
  // All three names are put even when their values are absent.
  parameters.put("recordName", i18nValue(record ? record->getName() : std::nullopt));
  auto holder = record ? record->getAdditionalObjects(AdditionalObjectKeys::VAULTHOLDER) : nullptr;
  parameters.put("vaultName", i18nValue(holder ? holder->toOmschrijving() : std::nullopt));
  parameters.put("endDate", i18nValue(record ? record->getEndDate() : std::nullopt));
  return parameters;
}

}  // namespace orvane::servicecontract::model::notification
