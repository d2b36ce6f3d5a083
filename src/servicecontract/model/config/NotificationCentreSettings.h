/*
 * Groups the texts and the link switch of notification mails in one record without behaviour of
 * its own.
 */
#pragma once
// The settings of the server's notification mails.
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::config {

using norix::marshalling::Text;

// A new record has neither signature nor sender, but hideLinksInEmails is a plain bool and so
// starts as false, not absent.
#define ORVANE_FIELDS_NotificationCentreSettings(F)           \
  F(get, EmailSignature, emailSignature, ORVANE_ABSENT, Text) \
  F(get, EmailSender, emailSender, ORVANE_ABSENT, Text)       \
  F(is, HideLinksInEmails, hideLinksInEmails, false, bool)

class NotificationCentreSettings : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(NotificationCentreSettings, norix::restcontract::NonLinkable, "config.NotificationCentreSettings",
                ORVANE_FIELDS_NotificationCentreSettings)
};

}  // namespace orvane::servicecontract::model::config
