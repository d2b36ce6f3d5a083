// The notification kinds: their defaults and JSON form, message keys (also those that depend on the moment of the
// call), named parameters, subjects and mail keys.
#include <chrono>

#include <gtest/gtest.h>

#include "local_zone_support.h"
#include "model_core_test_support.h"
#include "servicecontract/model/auth/Account.h"
#include "servicecontract/model/notification/CertificateExpiredNotification.h"
#include "servicecontract/model/notification/GroupAuditRequiredNotification.h"
#include "servicecontract/model/notification/GroupEditRequiredNotification.h"
#include "servicecontract/model/notification/InvalidSignaturesDetectedNotification.h"
#include "servicecontract/model/notification/OldApiVersionUsageNotification.h"
#include "servicecontract/model/notification/ProvisionConfigRequiredNotification.h"
#include "servicecontract/model/notification/RotatingPasswordRequiredNotification.h"
#include "servicecontract/model/notification/SystemWideInvalidSignaturesDetectedNotification.h"
#include "servicecontract/model/notification/UpdateAvailableNotification.h"
#include "servicecontract/model/notification/VaultRecordExpiredNotification.h"
#include "servicecontract/model/provisioning/ProvisionedNamespace.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::notification;
using group::GroupEditRequiredReason;
using orvane::norix::marshalling::Instant;
using orvane::norix::marshalling::LocalDate;
using orvane::norix::marshalling::OrderedMap;
using orvane::norix::marshalling::parseDate;
using orvane::norix::marshalling::parseInstant;
using orvane::norix::marshalling::Text;

// The prefix with which the expected mail keys start, followed by the name of the notification
// type.
const std::string kPackage = "servicecontract.model.notification.";
// One context serves all key calls below, so differences between the expected keys come from the
// notification and the moment, not from the reader.
const NotificationContext kReader(nullptr, false);
// A fixed moment handed to the calls that depend on time, which keeps the expected results
// independent of the system clock.
const Instant kNow = parseInstant("2026-03-10T12:00:00Z");

// Fetches a named parameter as exactly type T. A missing name or another type is recorded as a
// failure, but the test goes on with a default value. The reference may point into the parameters
// passed in, so with a temporary argument it must be used within the same expression.
template <class T>
const T& param(const I18NParameters& parameters, const std::string& name) {
  const I18NValue* value = parameters.get(name);
  EXPECT_TRUE(value) << name;
  // Static because the function returns a reference, and the fallback has to outlive the call. It
  // also means T must be default-constructible.
  static const T none{};
  if (!value) return none;
  EXPECT_TRUE(std::holds_alternative<T>(*value)) << name;
  // The type is tested again because EXPECT_TRUE does not stop the function, and std::get on the
  // wrong alternative would throw.
  return std::holds_alternative<T>(*value) ? std::get<T>(*value) : none;
}

// True when the name is listed but holds no value. A name that is not listed gives false, so a
// test notices when a parameter disappears instead of merely being empty.
bool absentParam(const I18NParameters& parameters, const std::string& name) {
  const I18NValue* value = parameters.get(name);
  return value && std::holds_alternative<std::monostate>(*value);
}

// Gives the group a self link built from the id, so that equality and mail keys work from the
// link, and a name for the message parameters.
Ref<group::Group> group(std::int64_t id, const char* name) {
  auto g = std::make_shared<group::Group>();
  g->setLink(selfLink(id, "group/" + std::to_string(id)));
  g->setName(name);
  return g;
}

// Most kinds write nothing but "$type" by default. The exceptions start with a value: an empty
// parameter map, version 0, a false password flag and an empty owner list.
TEST(NotificationKindsJson, DefaultsOnlyGoldenWrites) {
  EXPECT_EQ(write(CertificateExpiredNotification{}), R"({"$type":"notification.CertificateExpiredNotification"})");
  EXPECT_EQ(write(GroupAuditRequiredNotification{}), R"({"$type":"notification.GroupAuditRequiredNotification"})");
  EXPECT_EQ(write(GroupEditRequiredNotification{}),
            R"({"$type":"notification.GroupEditRequiredNotification","parameters":{}})");
  EXPECT_EQ(write(OldApiVersionUsageNotification{}),
            R"({"$type":"notification.OldApiVersionUsageNotification","apiVersion":0})");
  EXPECT_EQ(write(ProvisionConfigRequiredNotification{}),
            R"({"$type":"notification.ProvisionConfigRequiredNotification","orvanePassword":false})");
  EXPECT_EQ(write(RotatingPasswordRequiredNotification{}),
            R"({"$type":"notification.RotatingPasswordRequiredNotification"})");
  EXPECT_EQ(write(SystemWideInvalidSignaturesDetectedNotification{}),
            R"({"$type":"notification.SystemWideInvalidSignaturesDetectedNotification","owners":[]})");
  EXPECT_EQ(write(UpdateAvailableNotification{}), R"({"$type":"notification.UpdateAvailableNotification"})");
  EXPECT_EQ(write(VaultRecordExpiredNotification{}), R"({"$type":"notification.VaultRecordExpiredNotification"})");
  EXPECT_EQ(write(InvalidSignatureOwner{}), R"({"$type":"notification.InvalidSignatureOwner"})");
}

// --- certificate expiry ---

struct CertificateCase {
  // Labels the case in the test listing and in failure messages.
  const char* name;
  CertificateUsage usage;
  // Whether the webhook gets a group. For webhook usage this decides between the ".restricted" and
  // ".global" endings.
  bool boundWebhook;
  Instant expiration;
  const char* key;
};
// Lets GoogleTest print the case name in place of the raw bytes of the struct.
void PrintTo(const CertificateCase& c, std::ostream* os) { *os << c.name; }

class CertificateExpiredKeys : public ::testing::TestWithParam<CertificateCase> {};

// The key consists of the expiry state at the given moment, the usage name and, for webhooks, the
// binding.
TEST_P(CertificateExpiredKeys, DependOnTheMomentAndTheUsage) {
  const CertificateCase& c = GetParam();
  CertificateExpiredNotification n;
  n.setUsage(c.usage);
  n.setExpiration(c.expiration);
  // A webhook is set in all cases, including those with another usage. The ORVANE case even has a
  // bound one, which shows that the binding ending depends on the usage and not on the mere
  // presence of a webhook.
  auto hook = std::make_shared<webhook::Webhook>();
  if (c.boundWebhook) hook->setGroup(group(7, "Ops"));
  n.setWebhook(hook);
  EXPECT_EQ(n.getDescriptionI18NKey(kReader, kNow), c.key);
}

// Against kNow at 12:00:00, an expiration seven days later is "expiresoon" and one at 11:59:59 is
// "hasexpired". An expiration equal to kNow is still "expiresoon", so the comparison has to be
// strict.
INSTANTIATE_TEST_SUITE_P(
    Cases, CertificateExpiredKeys,
    ::testing::Values(CertificateCase{"restricted_webhook_soon", CertificateUsage::WEBHOOK, true,
                                      kNow + std::chrono::hours(24 * 7),
                                      "notification.certificateexpired.expiresoon.WEBHOOK.restricted"},
                      CertificateCase{"global_webhook_expired", CertificateUsage::WEBHOOK, false,
                                      kNow - std::chrono::seconds(1),
                                      "notification.certificateexpired.hasexpired.WEBHOOK.global"},
                      CertificateCase{"orvane_expired", CertificateUsage::ORVANE, true, kNow - std::chrono::hours(1),
                                      "notification.certificateexpired.hasexpired.ORVANE"},
                      CertificateCase{"at_the_very_moment", CertificateUsage::IDP, false, kNow,
                                      "notification.certificateexpired.expiresoon.IDP"}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows the subject as references are added: the certificate alone is the subject, a webhook
// takes its place, and an LDAP client added later does not displace the webhook. The description
// follows the subject.
TEST(CertificateExpired, SubjectParametersAndMailKey) {
  CertificateExpiredNotification n;
  auto cert = std::make_shared<certificate::Certificate>();
  cert->setLink(selfLink(5, "certificate/5"));
  cert->setSubjectDN("CN=x");
  n.setCertificate(cert);
  n.setUsage(CertificateUsage::GLOBAL_TRUSTED_CERTIFICATE);
  EXPECT_EQ(n.getSubject(), cert);
  auto hook = std::make_shared<webhook::Webhook>();
  hook->setName("feed");
  n.setWebhook(hook);
  EXPECT_EQ(n.getSubject(), hook);
  auto ldapClient = std::make_shared<client::LdapClient>();
  n.setLdapClient(ldapClient);
  EXPECT_EQ(n.getSubject(), hook);
  auto parameters = n.getI18NNamedParameters();
  // Expiration and subject name are listed without a value. The webhook is set, but the usage is
  // not WEBHOOK, so no subject name is derived from it.
  EXPECT_TRUE(absentParam(parameters, "expiration"));
  EXPECT_EQ(param<std::string>(parameters, "description"), "feed");
  EXPECT_TRUE(absentParam(parameters, "subjectName"));
  // With both references gone the subject falls back to the certificate, and the description
  // changes from the webhook's name to the certificate's subject DN.
  n.setWebhook(nullptr);
  n.setLdapClient(nullptr);
  // Expiration, description and subjectName stay listed even without a value, so the number of
  // parameters remains three.
  EXPECT_EQ(n.getI18NNamedParameters().size(), 3u);
  EXPECT_EQ(param<std::string>(n.getI18NNamedParameters(), "description"), "CN=x");
  // This kind adds the usage name after the subject's href, so notices about one certificate in
  // two usages get different mail keys.
  EXPECT_EQ(n.mailKey(), kPackage + "CertificateExpiredNotification" +
                             "https://orvane.example/orvane/rest/v1/certificate/5" + "GLOBAL_TRUSTED_CERTIFICATE");
}

// Bindings are added from lowest to highest precedence: system, then group, then client. The name
// changes at each step, which proves the order; adding them the other way round would show "App"
// throughout and prove nothing.
TEST(CertificateExpired, WebhookSubjectNameTakesTheFirstBinding) {
  CertificateExpiredNotification n;
  n.setUsage(CertificateUsage::WEBHOOK);
  auto hook = std::make_shared<webhook::Webhook>();
  n.setWebhook(hook);
  EXPECT_EQ(n.getI18NSuffix(), "WEBHOOK.global");
  EXPECT_FALSE(n.getWebhookSubjectName());
  auto system = std::make_shared<provisioning::ProvisionedSystemPrimer>();
  system->setName("ldap");
  hook->setSystem(system);
  EXPECT_EQ(n.getWebhookSubjectName(), "ldap");
  hook->setGroup(group(7, "Ops"));
  EXPECT_EQ(n.getWebhookSubjectName(), "Ops");
  auto app = std::make_shared<client::ClientApplicationPrimer>();
  app->setName("App");
  hook->setClient(app);
  EXPECT_EQ(n.getWebhookSubjectName(), "App");
  EXPECT_EQ(n.getI18NSuffix(), "WEBHOOK.restricted");
  EXPECT_EQ(param<std::string>(n.getI18NNamedParameters(), "subjectName"), "App");
  // The bindings are still set at this point. Changing the usage alone makes both the subject name
  // and the restricted ending go away.
  n.setUsage(CertificateUsage::LDAP_CLIENT);
  EXPECT_FALSE(n.getWebhookSubjectName());
  EXPECT_EQ(n.getI18NSuffix(), "LDAP_CLIENT");
}

// --- group audits and edits ---

TEST(GroupAuditRequired, StatusAgainstTheDueDate) {
  // No due date means NONE. At the due moment itself the audit is still PENDING, and one second
  // later it is OVERDUE, so the boundary belongs to PENDING.
  GroupAuditRequiredNotification n;
  EXPECT_EQ(n.getStatus(kNow), audit::AuditRequiredStatus::NONE);
  n.setDueDate(kNow);
  EXPECT_EQ(n.getStatus(kNow), audit::AuditRequiredStatus::PENDING);
  EXPECT_EQ(n.getStatus(kNow + std::chrono::seconds(1)), audit::AuditRequiredStatus::OVERDUE);
  // The overload without a moment reads the system clock, so the due date lies far enough in the
  // past to give the same result on any plausible clock.
  n.setDueDate(parseInstant("2000-01-01T00:00:00Z"));
  EXPECT_EQ(n.getStatus(), audit::AuditRequiredStatus::OVERDUE);  // against the system clock
  n.setGroup(group(7, "Ops"));
  EXPECT_EQ(n.getDescriptionI18NKey(kReader), "notification.groupauditrequested.description.long");
  EXPECT_EQ(param<std::string>(n.getI18NNamedParameters(), "groupName"), "Ops");
  // A due date is set at this point but does not enter the mail key, so moving the date leaves the
  // key unchanged.
  EXPECT_EQ(n.mailKey(), kPackage + "GroupAuditRequiredNotification" + "https://orvane.example/orvane/rest/v1/group/7");
}

// A reason with an optional interval, and the key expected for that pair.
struct EditKeyCase {
  const char* name;
  GroupEditRequiredReason reason;
  // Held as text because the notification's parameters are texts. An absent value means that the
  // case sets no parameters at all.
  Text interval;
  const char* key;
};
void PrintTo(const EditKeyCase& c, std::ostream* os) { *os << c.name; }

class GroupEditRequiredKeys : public ::testing::TestWithParam<EditKeyCase> {};

TEST_P(GroupEditRequiredKeys, ReasonAndInterval) {
  GroupEditRequiredNotification n;
  n.setReason(GetParam().reason);
  // Skipping the call leaves the parameter map empty, as after construction, which is how the
  // "interval_missing" case comes about.
  if (GetParam().interval) n.setParameters(OrderedMap<std::string, Text>{{"interval", GetParam().interval}});
  EXPECT_EQ(n.getDescriptionI18NKey(kReader), GetParam().key);
}

// Short name for the reason whose key takes an ending from the interval. The ONE_MANAGER case
// passes an interval as well and shows that it is ignored there.
constexpr auto kInterval = GroupEditRequiredReason::CRITERIA_UNSATISFIED_AUDIT_INTERVAL;
// Intervals 1 and 12 have endings of their own and 6 falls under the general "n". Zero and
// negative numbers do not: "0" gives ".0" and "-3" gives ".-3". Text that is not a number and a
// missing interval both end in "n" without failing.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupEditRequiredKeys,
    ::testing::Values(EditKeyCase{"one_manager", GroupEditRequiredReason::ONE_MANAGER, "1",
                                  "notification.groupeditrequired.ONE_MANAGER.long"},
                      EditKeyCase{"interval_1", kInterval, "1",
                                  "notification.groupeditrequired.CRITERIA_UNSATISFIED_AUDIT_INTERVAL.long.1"},
                      EditKeyCase{"interval_12", kInterval, "12",
                                  "notification.groupeditrequired.CRITERIA_UNSATISFIED_AUDIT_INTERVAL.long.12"},
                      EditKeyCase{"interval_6", kInterval, "6",
                                  "notification.groupeditrequired.CRITERIA_UNSATISFIED_AUDIT_INTERVAL.long.n"},
                      EditKeyCase{"interval_0", kInterval, "0",
                                  "notification.groupeditrequired.CRITERIA_UNSATISFIED_AUDIT_INTERVAL.long.0"},
                      EditKeyCase{"interval_negative", kInterval, "-3",
                                  "notification.groupeditrequired.CRITERIA_UNSATISFIED_AUDIT_INTERVAL.long.-3"},
                      EditKeyCase{"interval_unreadable", kInterval, "often",
                                  "notification.groupeditrequired.CRITERIA_UNSATISFIED_AUDIT_INTERVAL.long.n"},
                      EditKeyCase{"interval_missing", kInterval, std::nullopt,
                                  "notification.groupeditrequired.CRITERIA_UNSATISFIED_AUDIT_INTERVAL.long.n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The group's name is the starting value and the notification's own parameters are laid over it,
// so an entry called "groupName" replaces "Ops" with "Other". Further entries such as "months" are
// passed on as text.
TEST(GroupEditRequired, ParametersMayReplaceTheGroupName) {
  GroupEditRequiredNotification n;
  n.setGroup(group(7, "Ops"));
  EXPECT_EQ(param<std::string>(n.getI18NNamedParameters(), "groupName"), "Ops");
  n.setParameters(OrderedMap<std::string, Text>{{"groupName", "Other"}, {"months", "3"}});
  auto parameters = n.getI18NNamedParameters();
  EXPECT_EQ(param<std::string>(parameters, "groupName"), "Other");
  EXPECT_EQ(param<std::string>(parameters, "months"), "3");
}

// The same group is not enough for this kind: the reason must match too, and equal notifications
// must have equal hashes. The reason also closes the mail key, so two reasons about one group give
// two keys.
TEST(GroupEditRequired, EqualityAlsoNeedsTheSameReasonAndTheMailKeyEndsWithIt) {
  GroupEditRequiredNotification a, b;
  a.setGroup(group(7, "Ops"));
  b.setGroup(group(7, "Ops"));
  a.setReason(GroupEditRequiredReason::ONE_MANAGER);
  b.setReason(GroupEditRequiredReason::ONE_MANAGER);
  EXPECT_TRUE(a.equals(b));
  EXPECT_EQ(a.hashCode(), b.hashCode());
  b.setReason(GroupEditRequiredReason::CRITERIA_UNSATISFIED_RECORD_TRAIL);
  EXPECT_FALSE(a.equals(b));
  EXPECT_EQ(a.mailKey(), kPackage + "GroupEditRequiredNotification" + "https://orvane.example/orvane/rest/v1/group/7" +
                             "ONE_MANAGER");
}

// --- the other kinds ---

TEST(OtherKinds, FixedKeysAndTheirParameters) {
  InvalidSignaturesDetectedNotification invalid;
  EXPECT_EQ(invalid.getDescriptionI18NKey(kReader), "notification.invalidsignature.description");
  EXPECT_TRUE(invalid.getI18NNamedParameters().empty());

  OldApiVersionUsageNotification old;
  auto oauthClient = std::make_shared<client::OAuth2Client>();
  oauthClient->setName("legacy");
  old.setClient(oauthClient);
  old.setApiVersion(42);
  EXPECT_EQ(old.getDescriptionI18NKey(kReader), "notification.oldapiusage.description");
  EXPECT_EQ(param<std::string>(old.getI18NNamedParameters(), "client"), "legacy");
  // The version has to be read as a 32-bit integer, because the helper accepts only the exact type
  // stored.
  EXPECT_EQ(param<std::int32_t>(old.getI18NNamedParameters(), "apiVersion"), 42);
  EXPECT_EQ(old.getSubject(), oauthClient);

  ProvisionConfigRequiredNotification config;
  // Without systems there is no subject, and getSubject must return null instead of reaching into
  // an absent list. Once systems are set, the first one becomes the subject.
  EXPECT_EQ(config.getSubject(), nullptr);
  auto a = std::make_shared<provisioning::ProvisionedSystemPrimer>();
  a->setName("A");
  auto b = std::make_shared<provisioning::ProvisionedSystemPrimer>();
  config.setSystems(std::vector<Ref<provisioning::ProvisionedSystemPrimer>>{a, b});
  EXPECT_EQ(config.getSubject(), a);
  EXPECT_EQ(config.getDescriptionI18NKey(kReader), "notification.provconfig.description");
  // The second system has no name. It keeps its place in the list as an absent text and is neither
  // dropped nor turned into an empty string.
  EXPECT_EQ(param<std::vector<Text>>(config.getI18NNamedParameters(), "systems"),
            (std::vector<Text>{"A", std::nullopt}));
}

// An absent list and an empty one are treated alike: both give the "nogroups" key. With the list
// absent, the "groups" parameter is still listed, as an empty list.
TEST(OtherKinds, RotatingPasswordWithAndWithoutGroups) {
  RotatingPasswordRequiredNotification n;
  EXPECT_EQ(n.getDescriptionI18NKey(kReader), "notification.rotatingpwdrequired.description.nogroups");
  EXPECT_TRUE(param<std::vector<Text>>(n.getI18NNamedParameters(), "groups").empty());
  n.setGroups(std::vector<Ref<group::GroupPrimer>>{});
  EXPECT_EQ(n.getDescriptionI18NKey(kReader), "notification.rotatingpwdrequired.description.nogroups");
  n.setGroups(std::vector<Ref<group::GroupPrimer>>{group(7, "Ops"), group(8, "Dev")});
  EXPECT_EQ(n.getDescriptionI18NKey(kReader), "notification.rotatingpwdrequired.description");
  EXPECT_EQ(param<std::vector<Text>>(n.getI18NNamedParameters(), "groups"), (std::vector<Text>{"Ops", "Dev"}));
  // The groups are not the subject of this kind, so the key has "null" in that place even though
  // two groups are set.
  EXPECT_EQ(n.mailKey(), kPackage + "RotatingPasswordRequiredNotification" + "null");
}

// Walks through no owners and then three, two of which have a retired version. The two counts
// differ in type, 32-bit for all owners and 64-bit for the retired ones, and the helper needs the
// exact type.
TEST(OtherKinds, SystemWideCountsRetiredOwners) {
  SystemWideInvalidSignaturesDetectedNotification n;
  EXPECT_EQ(n.getDescriptionI18NKey(kReader), "notification.systemwideinvalidsignature.description");
  auto none = n.getI18NNamedParameters();
  EXPECT_EQ(param<std::int32_t>(none, "count"), 0);
  EXPECT_EQ(param<std::int64_t>(none, "retiredCount"), 0);
  EXPECT_TRUE(absentParam(none, "version"));
  std::vector<Ref<InvalidSignatureOwner>> owners;
  // Of the versions 3, 7 and none, the owner without one is included in "count" (3) but not in
  // "retiredCount" (2). The "version" parameter reports 7 and not 3.
  for (std::optional<std::int32_t> version :
       {std::optional<std::int32_t>(3), std::optional<std::int32_t>(7), std::optional<std::int32_t>()}) {
    auto owner = std::make_shared<InvalidSignatureOwner>();
    owner->setRetiredInVersion(version);
    owners.push_back(owner);
  }
  n.setOwners(owners);
  EXPECT_EQ(n.getDescriptionI18NKey(kReader), "notification.systemwideinvalidsignature.description.retired");
  auto three = n.getI18NNamedParameters();
  EXPECT_EQ(param<std::int32_t>(three, "count"), 3);
  EXPECT_EQ(param<std::int64_t>(three, "retiredCount"), 2);
  EXPECT_EQ(param<std::int32_t>(three, "version"), 7);
}

// The owners are added from lowest to highest precedence: client, account, group. Each new one
// takes over although the earlier ones stay set, which is what shows the order.
TEST(OtherKinds, InvalidSignatureOwnerIsTheFirstPresent) {
  InvalidSignatureOwner owner;
  EXPECT_EQ(owner.getOwner(), nullptr);
  auto app = std::make_shared<client::ClientApplicationPrimer>();
  owner.setClient(app);
  EXPECT_EQ(owner.getOwner(), app);
  auto account = std::make_shared<auth::AccountPrimer>();
  owner.setAccount(account);
  EXPECT_EQ(owner.getOwner(), account);
  auto g = group(7, "Ops");
  owner.setGroup(g);
  EXPECT_EQ(owner.getOwner(), g);
}

// The release date is added after the base key. This kind has no subject, so "null" stands before
// the date, and without a date a second "null" follows.
TEST(OtherKinds, UpdateAvailableMailKeyEndsWithTheDate) {
  UpdateAvailableNotification n(parseDate("2024-03-02"));
  EXPECT_EQ(n.mailKey(), kPackage + "UpdateAvailableNotification" + "null" + "2024-03-02");
  EXPECT_EQ(n.getDescriptionI18NKey(kReader), "notification.updateavailable.description");
  EXPECT_EQ(param<LocalDate>(n.getI18NNamedParameters(), "releasedAt"), parseDate("2024-03-02"));
  EXPECT_EQ(UpdateAvailableNotification{}.mailKey(), kPackage + "UpdateAvailableNotification" + "nullnull");
  EXPECT_TRUE(absentParam(UpdateAvailableNotification{}.getI18NNamedParameters(), "releasedAt"));
}

// --- vault records ---

Ref<vault::VaultRecord> recordEnding(const char* endDate, Ref<orvane::norix::marshalling::Record> holder) {
  auto record = std::make_shared<vault::VaultRecord>();
  record->setName("db");
  if (endDate) record->setEndDate(parseDate(endDate));
  if (holder) record->getAdditionalObjects()->put("vaultholder", holder);
  return record;
}

// The end date is the last valid day: a record ending on 2026-03-10 is not expired on that day,
// while one ending on the 9th is. The ending is ".group" for a group holder and ".personal" for
// the account and the client.
TEST(VaultRecordExpired, KeysOnTheDayOfTheCall) {
  const LocalDate today = parseDate("2026-03-10");
  VaultRecordExpiredNotification n;
  n.setRecord(recordEnding("2026-03-10", group(7, "Ops")));
  EXPECT_FALSE(n.isExpired(today));
  EXPECT_EQ(n.getDescriptionI18NKey(kReader, today), "notification.vaultrecordexpired.expiresoon.group");
  n.setRecord(recordEnding("2026-03-09", group(7, "Ops")));
  EXPECT_TRUE(n.isExpired(today));
  EXPECT_EQ(n.getDescriptionI18NKey(kReader, today), "notification.vaultrecordexpired.hasexpired.group");
  auto account = std::make_shared<auth::AccountPrimer>();
  account->setUsername("alice");
  n.setRecord(recordEnding("2026-03-09", account));
  EXPECT_EQ(n.getDescriptionI18NKey(kReader, today), "notification.vaultrecordexpired.hasexpired.personal");
  n.setRecord(recordEnding("2026-03-11", std::make_shared<client::OAuth2Client>()));
  EXPECT_EQ(n.getDescriptionI18NKey(kReader, today), "notification.vaultrecordexpired.expiresoon.personal");
  // Without a holder the record counts as not coming from a group, and expiry still works from the
  // date alone.
  n.setRecord(recordEnding("2000-01-01", nullptr));
  EXPECT_TRUE(n.isExpired());  // against the system clock
  EXPECT_FALSE(n.isFromGroup());
}

// "Today" is the calendar date in the process's zone. Kiritimati (UTC+14) is always a day or two ahead of
// Pago Pago (UTC-11), so a record that ends on Pago Pago's today has not expired there but has in Kiritimati.
TEST(VaultRecordExpired, TodayIsTakenInTheProcesssZone) {
  // Midnight in Pago Pago may pass between computing the date and the checks, which would spoil
  // the result. One repeat is enough, since the next midnight is a day away.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto pagoPagoToday = [] {
      // Works out the date without touching the process's zone: shift the UTC time back 11 hours
      // and round down to whole days. At 05:00 UTC on the 10th this gives 18:00 on the 9th, hence
      // the 9th, while in Kiritimati it is 19:00 on the 10th.
      return LocalDate{date::floor<date::days>(std::chrono::system_clock::now() - std::chrono::hours(11))};
    };
    const LocalDate endDay = pagoPagoToday();
    VaultRecordExpiredNotification n;
    n.setRecord(recordEnding(orvane::norix::marshalling::formatDate(endDay).c_str(), group(7, "Ops")));
    bool inPagoPago = false, inKiritimati = false;
    {
      // The separate blocks end the life of the first zone object before the second is created, so
      // the two settings do not overlap. The results are kept outside and judged later.
      orvane::testsupport::ScopedZone zone("Pacific/Pago_Pago");
      inPagoPago = n.isExpired();
    }
    {
      orvane::testsupport::ScopedZone zone("Pacific/Kiritimati");
      inKiritimati = n.isExpired();
    }
    // Has to come before the expectations: if the day has changed, the two results no longer
    // belong to endDay and must be thrown away, not reported as failures.
    if (pagoPagoToday() != endDay) continue;  // midnight passed in Pago Pago meanwhile: once more
    EXPECT_FALSE(inPagoPago);
    EXPECT_TRUE(inKiritimati);
    return;
  }
  FAIL() << "the day changed twice";
}

TEST(VaultRecordExpired, ParametersNameRecordVaultAndEndDate) {
  VaultRecordExpiredNotification n;
  auto holder = group(7, "Ops");
  n.setRecord(recordEnding("2026-03-09", holder));
  auto parameters = n.getI18NNamedParameters();
  EXPECT_EQ(param<std::string>(parameters, "recordName"), "db");
  // The vault's name is taken from the holder, here the group, and not from the record itself.
  EXPECT_EQ(param<std::string>(parameters, "vaultName"), "Ops");
  EXPECT_EQ(param<LocalDate>(parameters, "endDate"), parseDate("2026-03-09"));
  // A record without holder or end date still lists both parameters, each without a value, so the
  // message can be filled in without missing names.
  n.setRecord(recordEnding(nullptr, nullptr));
  EXPECT_TRUE(absentParam(n.getI18NNamedParameters(), "vaultName"));
  EXPECT_TRUE(absentParam(n.getI18NNamedParameters(), "endDate"));
  // A notification without any record is not expired, and asking it must not fail on the missing
  // reference.
  EXPECT_FALSE(VaultRecordExpiredNotification{}.isExpired());
}

}  // namespace
