/*
 * Gives a notification with a fixed message key and no parameters, the same for each reader.
 */
#pragma once
// Invalid signatures were detected.
#include <string>

#include "servicecontract/model/notification/Notification.h"

namespace orvane::servicecontract::model::notification {

class InvalidSignaturesDetectedNotification : public Notification {
  ORVANE_RECORD(InvalidSignaturesDetectedNotification, Notification,
                "notification.InvalidSignaturesDetectedNotification", ORVANE_NO_FIELDS)

 public:
  std::string getDescriptionI18NKey(const NotificationContext&) const override {
    return "notification.invalidsignature.description";
  }
  I18NParameters getI18NNamedParameters() const override { return {}; }
  // With no subject, the base's comparison treats two of these as equal, and the mail key is the
  // type name followed by "null".
  Ref<norix::restcontract::Linkable> getSubject() const override { return nullptr; }
};

}  // namespace orvane::servicecontract::model::notification
