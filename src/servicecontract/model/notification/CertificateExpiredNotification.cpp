/*
 * Works out the message key, its parameters, the subject and the mail key of a certificate notice
 * from whichever members are set. The key joins an expiry test with a suffix for the usage.
 * Overloads without a moment read the clock and pass it on, so one key rests on one reading.
 */
#include "servicecontract/model/notification/CertificateExpiredNotification.h"

#include <chrono>

namespace orvane::servicecontract::model::notification {

namespace {

Instant systemNow() { return Instant::now(); }

bool boundToSubject(const webhook::Webhook& hook) {
  return hook.getClient() || hook.getDirectory() || hook.getGroup() || hook.getSystem();
}

}  // namespace

bool CertificateExpiredNotification::isExpired() const { return isExpired(systemNow()); }

// An absent expiry counts as not expired, and so does one equal to `now`.
bool CertificateExpiredNotification::isExpired(Instant now) const { return getExpiration() && *getExpiration() < now; }

std::string CertificateExpiredNotification::getI18NSuffix() const {
  if (!getUsage()) return "null";
  if (*getUsage() != CertificateUsage::WEBHOOK) return std::string(norix::marshalling::enumName(*getUsage()));
  // A webhook usage without a webhook record also gets the global form.
  return getWebhook() && boundToSubject(*getWebhook()) ? "WEBHOOK.restricted" : "WEBHOOK.global";
}

Text CertificateExpiredNotification::getWebhookSubjectName() const {
  if (getUsage() != CertificateUsage::WEBHOOK || !getWebhook()) return std::nullopt;
  const webhook::Webhook& hook = *getWebhook();
  // The first bound record settles the answer: if it has no name, the later ones are not tried.
  if (hook.getClient()) return hook.getClient()->getName();
  if (hook.getDirectory()) return hook.getDirectory()->getName();
  if (hook.getGroup()) return hook.getGroup()->getName();
  if (hook.getSystem()) return hook.getSystem()->getName();
  return std::nullopt;
}

std::string CertificateExpiredNotification::getDescriptionI18NKey(const NotificationContext& context) const {
  return getDescriptionI18NKey(context, systemNow());
}

std::string CertificateExpiredNotification::getDescriptionI18NKey(const NotificationContext&, Instant now) const {
  // An expiry at 10:00 seen at 11:00, for a webhook bound to a group, gives
  // "notification.certificateexpired.hasexpired.WEBHOOK.restricted".
  return std::string("notification.certificateexpired.") + (isExpired(now) ? "hasexpired." : "expiresoon.") +
         getI18NSuffix();
}

I18NParameters CertificateExpiredNotification::getI18NNamedParameters() const {
  I18NParameters parameters;
  parameters.put("expiration", i18nValue(getExpiration()));
  auto subject = getSubject();
  parameters.put("description", i18nValue(subject ? subject->toOmschrijving() : std::nullopt));
  parameters.put("subjectName", i18nValue(getWebhookSubjectName()));
  return parameters;
}

Ref<norix::restcontract::Linkable> CertificateExpiredNotification::getSubject() const {
  if (getDirectory()) return getDirectory();
  if (getSystem()) return getSystem();
  if (getWebhook()) return getWebhook();
  if (getLdapClient()) return getLdapClient();
  return getCertificate();
}

std::string CertificateExpiredNotification::mailKey() const {
  // The part added here leaves out the expiry state, so it stays the same when the certificate
  // goes from expiring soon to expired.
  return Notification::mailKey() + generateMailKey(getUsage());
}

}  // namespace orvane::servicecontract::model::notification
