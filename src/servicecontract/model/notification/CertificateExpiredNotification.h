#pragma once
// A certificate has expired or expires soon: where it is used, the record that uses it, the certificate and
// its expiry. The message key depends on the moment of the call.
#include <string>

#include "servicecontract/model/certificate/Certificate.h"
#include "servicecontract/model/client/LdapClient.h"
#include "servicecontract/model/directory/LDAPDirectory.h"
#include "servicecontract/model/notification/CertificateUsage.h"
#include "servicecontract/model/notification/Notification.h"
#include "servicecontract/model/provisioning/ProvisionedSystem.h"
#include "servicecontract/model/webhook/Webhook.h"

namespace orvane::servicecontract::model::notification {

#define ORVANE_FIELDS_CertificateExpiredNotification(F)                          \
  F(get, Usage, usage, ORVANE_ABSENT, Opt<CertificateUsage>)                     \
  F(get, Directory, directory, ORVANE_ABSENT, Ref<directory::LDAPDirectory>)     \
  F(get, System, system, ORVANE_ABSENT, Ref<provisioning::ProvisionedSystem>)    \
  F(get, Webhook, webhook, ORVANE_ABSENT, Ref<webhook::Webhook>)                 \
  F(get, LdapClient, ldapClient, ORVANE_ABSENT, Ref<client::LdapClient>)         \
  F(get, Certificate, certificate, ORVANE_ABSENT, Ref<certificate::Certificate>) \
  F(get, Expiration, expiration, ORVANE_ABSENT, Opt<Instant>)

class CertificateExpiredNotification : public Notification {
  ORVANE_RECORD(CertificateExpiredNotification, Notification, "notification.CertificateExpiredNotification",
                ORVANE_FIELDS_CertificateExpiredNotification)

 public:
  // Whether the expiry lies strictly before the current moment (the system clock, read once) or before `now`.
  bool isExpired() const;
  bool isExpired(Instant now) const;
  // The usage's constant name; for a webhook "WEBHOOK.restricted" when the webhook is bound to a client,
  // directory, group or system, else "WEBHOOK.global".
  std::string getI18NSuffix() const;
  // For a webhook, the name of the client, directory, group or system it is bound to (the first that is set).
  Text getWebhookSubjectName() const;

  std::string getDescriptionI18NKey(const NotificationContext& context) const override;
  // The message key at the moment `now`.
  std::string getDescriptionI18NKey(const NotificationContext& context, Instant now) const;
  I18NParameters getI18NNamedParameters() const override;
  // The directory, system, webhook or LDAP client that uses the certificate (the first present), else the
  // certificate itself.
  Ref<norix::restcontract::Linkable> getSubject() const override;
  // The base key followed by the usage.
  std::string mailKey() const override;
};

}  // namespace orvane::servicecontract::model::notification
