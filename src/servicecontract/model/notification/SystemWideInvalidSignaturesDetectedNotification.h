#pragma once
// Invalid signatures were detected across the system, with their owners.
#include <cstdint>
#include <string>

#include "servicecontract/model/notification/InvalidSignatureOwner.h"
#include "servicecontract/model/notification/Notification.h"

namespace orvane::servicecontract::model::notification {

using norix::marshalling::List;

#define ORVANE_FIELDS_SystemWideInvalidSignaturesDetectedNotification(F) \
  F(get, Owners, owners, ORVANE_EMPTY, List<Ref<InvalidSignatureOwner>>)

class SystemWideInvalidSignaturesDetectedNotification : public Notification {
  ORVANE_RECORD(SystemWideInvalidSignaturesDetectedNotification, Notification,
                "notification.SystemWideInvalidSignaturesDetectedNotification",
                ORVANE_FIELDS_SystemWideInvalidSignaturesDetectedNotification)

 public:
  // The number of owners that were retired in some version.
  std::int64_t countRetired() const;
  // The highest version in which an owner was retired; absent when none was.
  Opt<std::int32_t> maxRetiredInVersion() const;

  // "notification.systemwideinvalidsignature.description", with ".retired" when an owner was retired.
  std::string getDescriptionI18NKey(const NotificationContext& context) const override;
  // "count", "retiredCount" and "version".
  I18NParameters getI18NNamedParameters() const override;
  Ref<norix::restcontract::Linkable> getSubject() const override { return nullptr; }
};

}  // namespace orvane::servicecontract::model::notification
