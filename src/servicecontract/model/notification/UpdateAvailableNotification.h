#pragma once
// A new version of the server is available, released on a date.
#include <string>

#include "servicecontract/model/notification/Notification.h"

namespace orvane::servicecontract::model::notification {

#define ORVANE_FIELDS_UpdateAvailableNotification(F) F(get, ReleasedAt, releasedAt, ORVANE_ABSENT, Opt<LocalDate>)

class UpdateAvailableNotification : public Notification {
  ORVANE_RECORD(UpdateAvailableNotification, Notification, "notification.UpdateAvailableNotification",
                ORVANE_FIELDS_UpdateAvailableNotification)

 public:
  UpdateAvailableNotification() = default;
  explicit UpdateAvailableNotification(Opt<LocalDate> releasedAt) : m_releasedAt(releasedAt) {}

  std::string getDescriptionI18NKey(const NotificationContext&) const override {
    return "notification.updateavailable.description";
  }
  I18NParameters getI18NNamedParameters() const override {
    I18NParameters parameters;
    parameters.put("releasedAt", i18nValue(getReleasedAt()));
    return parameters;
  }
  Ref<norix::restcontract::Linkable> getSubject() const override { return nullptr; }
  // The base key followed by the release date ("yyyy-MM-dd", or "null").
  std::string mailKey() const override {
    return Notification::mailKey() + (getReleasedAt() ? norix::marshalling::formatDate(*getReleasedAt()) : "null");
  }
};

}  // namespace orvane::servicecontract::model::notification
