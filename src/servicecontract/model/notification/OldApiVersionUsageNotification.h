/*
 * Reports the client and the version it used under a fixed message key, with the client as
 * subject.
 */
#pragma once
// A client application used an old version of the server's interface.
#include <cstdint>
#include <string>

#include "servicecontract/model/client/OAuth2Client.h"
#include "servicecontract/model/notification/Notification.h"

namespace orvane::servicecontract::model::notification {

#define ORVANE_FIELDS_OldApiVersionUsageNotification(F)            \
  F(get, Client, client, ORVANE_ABSENT, Ref<client::OAuth2Client>) \
  F(get, ApiVersion, apiVersion, 0, std::int32_t)

class OldApiVersionUsageNotification : public Notification {
  ORVANE_RECORD(OldApiVersionUsageNotification, Notification, "notification.OldApiVersionUsageNotification",
                ORVANE_FIELDS_OldApiVersionUsageNotification)

 public:
  std::string getDescriptionI18NKey(const NotificationContext&) const override {
    return "notification.oldapiusage.description";
  }
  // "client" (the client's name) and "apiVersion".
  I18NParameters getI18NNamedParameters() const override {
    I18NParameters parameters;
    // A missing client still gives the entry, with an absent value.
    parameters.put("client", i18nValue(getClient() ? getClient()->getName() : std::nullopt));
    parameters.put("apiVersion", getApiVersion());
    return parameters;
  }
  // The base compares by subject and builds the mail key from it, so the version plays no part in
  // either: notifications for one client with versions 3 and 5 are equal.
  Ref<norix::restcontract::Linkable> getSubject() const override { return getClient(); }
};

}  // namespace orvane::servicecontract::model::notification
