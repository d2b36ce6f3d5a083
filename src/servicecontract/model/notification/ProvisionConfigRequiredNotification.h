/*
 * Declares a notification record that carries a list of provisioned systems and a password flag.
 * The description key is fixed, while the message parameters and the subject are worked out from
 * the list on each call.
 */
#pragma once
// Provisioned systems need configuration.
#include <string>
#include <vector>

#include "servicecontract/model/notification/Notification.h"
#include "servicecontract/model/provisioning/ProvisionedSystemPrimer.h"

namespace orvane::servicecontract::model::notification {

using norix::marshalling::List;

// The list can be absent as well as empty, so code that reads it has to test the pointer before
// dereferencing it.
#define ORVANE_FIELDS_ProvisionConfigRequiredNotification(F)                                \
  F(get, Systems, systems, ORVANE_ABSENT, List<Ref<provisioning::ProvisionedSystemPrimer>>) \
  F(is, OrvanePassword, orvanePassword, false, bool)

class ProvisionConfigRequiredNotification : public Notification {
  ORVANE_RECORD(ProvisionConfigRequiredNotification, Notification, "notification.ProvisionConfigRequiredNotification",
                ORVANE_FIELDS_ProvisionConfigRequiredNotification)

 public:
  std::string getDescriptionI18NKey(const NotificationContext&) const override {
    return "notification.provconfig.description";
  }
  // "systems": the systems' names, in list order.
  I18NParameters getI18NNamedParameters() const override;
  // The first system; null without systems.
  Ref<norix::restcontract::Linkable> getSubject() const override {
    // The order matters: empty() needs a list, and front() needs at least one element. If the
    // first entry is itself null, the subject is null even when later entries are set.
    if (!getSystems() || getSystems()->empty()) return nullptr;
    return getSystems()->front();
  }
};

}  // namespace orvane::servicecontract::model::notification
