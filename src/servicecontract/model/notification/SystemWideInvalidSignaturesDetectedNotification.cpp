/*
 * Derives the message key and its parameters from the list of owners, walking it afresh on each
 * call. The number of retired owners decides the key, and that number and the highest retirement
 * version are also handed to the message.
 */
#include "servicecontract/model/notification/SystemWideInvalidSignaturesDetectedNotification.h"

#include <algorithm>

namespace orvane::servicecontract::model::notification {

std::int64_t SystemWideInvalidSignaturesDetectedNotification::countRetired() const {
  std::int64_t count = 0;
  // Null entries and owners without a retirement version are skipped.
  if (getOwners())
    for (const auto& owner : *getOwners())
      if (owner && owner->getRetiredInVersion()) ++count;
  return count;
}

Opt<std::int32_t> SystemWideInvalidSignaturesDetectedNotification::maxRetiredInVersion() const {
  Opt<std::int32_t> highest;
  if (getOwners())
    for (const auto& owner : *getOwners())
      if (owner && owner->getRetiredInVersion())
        highest = highest ? std::max(*highest, *owner->getRetiredInVersion()) : *owner->getRetiredInVersion();
  return highest;
}

std::string SystemWideInvalidSignaturesDetectedNotification::getDescriptionI18NKey(const NotificationContext&) const {
  std::string key = "notification.systemwideinvalidsignature.description";
  if (countRetired() >= 1) key += ".retired";
  return key;
}

I18NParameters SystemWideInvalidSignaturesDetectedNotification::getI18NNamedParameters() const {
  I18NParameters parameters;
  // Counts null entries too, so it can exceed the number of usable owners; an absent list counts
  // as 0.
  parameters.put("count", static_cast<std::int32_t>(getOwners() ? getOwners()->size() : 0));
  parameters.put("retiredCount", countRetired());
  // Absent exactly when retiredCount is 0, the case in which the key has no ".retired".
  parameters.put("version", i18nValue(maxRetiredInVersion()));
  return parameters;
}

}  // namespace orvane::servicecontract::model::notification
