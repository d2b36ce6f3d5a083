// Webhooks, their deliveries, pushes and the references inside pushes.
#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/certificate/CertificatePrimer.h"
#include "servicecontract/model/group/Group.h"
#include "servicecontract/model/vault/VaultRecord.h"
#include "servicecontract/model/webhook/Webhook.h"
#include "servicecontract/model/webhook/WebhookDelivery.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::webhook;
using audit::AuditRecordType;

// Pins the JSON of webhooks, deliveries and pushes, the type of the objects a push refers to, and
// the certificate and display rules of a webhook. This fragment is what Webhook and
// WebhookDelivery write directly after their type name; WebhookNameUuid and WebhookPush have no
// such part. A push reaches its group and vault record through WebhookNameUuid references, each
// holding a name, a uuid and optionally the full object. The certificate test starts from the
// filled webhook that populatedWebhook builds.
const char* kLinkableEmpty = R"("links":[],"permissions":[],"additionalObjects":{})";

TEST(WebhookJson, DefaultsOnlyGoldenWrites) {
  // The shared fragment has no comma at either end, so the text that follows it has to begin with
  // one.
  EXPECT_EQ(write(Webhook{}), std::string(R"({"$type":"webhook.Webhook",)") + kLinkableEmpty +
                                  R"(,"active":true,"tls":"SECURE","authenticationScheme":"NONE",)"
                                  R"("verbosePayloads":false,"allTypes":false,"types":[]})");
  EXPECT_EQ(write(WebhookDelivery{}), std::string(R"({"$type":"webhook.WebhookDelivery",)") + kLinkableEmpty + "}");
  EXPECT_EQ(write(WebhookNameUuid{}), R"({"$type":"webhook.WebhookNameUuid"})");
  EXPECT_EQ(write(WebhookPush{}), R"({"$type":"webhook.WebhookPush","seq":0})");
}

// Returns a new object on each call, so a test may change it freely. The certificate test expects
// the VERIFIED_PINNED level and the alias "hooks-ca" set here, so change them together.
Ref<Webhook> populatedWebhook() {
  auto hook = std::make_shared<Webhook>();
  hook->setLink(selfLink(3, "webhook/3"));
  hook->setActive(false);
  hook->setUuid("2b3c4d5e-6f70-4a81-9b2c-3d4e5f607182");
  hook->setName("audit feed");
  hook->setUrl("https://hooks.example/in");
  hook->setTls(TLSLevel::VERIFIED_PINNED);
  auto trusted = std::make_shared<certificate::CertificatePrimer>();
  trusted->setAlias("hooks-ca");
  hook->setTrustedCertificate(trusted);
  hook->setAuthenticationScheme(HttpAuthenticationScheme::CUSTOM);
  hook->setCustomHeaderName("X-Key");
  hook->setCustomHeaderValue("k");
  hook->setVerbosePayloads(true);
  auto group = std::make_shared<group::GroupPrimer>();
  group->setName("Ops");
  hook->setGroup(group);
  hook->setTypes(std::vector<AuditRecordType>{AuditRecordType::WEBHOOK_CREATED, AuditRecordType::GROUP_MODIFIED});
  return hook;
}

// The spelling "reponseHeaders" is the name used in the JSON. The other spelling is not taken as
// an alias: it makes reading throw.
TEST(WebhookJson, ResponseHeadersTravelUnderTheServersName) {
  auto delivery = readAs<WebhookDelivery>(R"({"$type":"webhook.WebhookDelivery","reponseHeaders":"A: b"})");
  ASSERT_TRUE(delivery);
  EXPECT_EQ(delivery->getReponseHeaders(), "A: b");
  EXPECT_THROW(readAs<WebhookDelivery>(R"({"$type":"webhook.WebhookDelivery","responseHeaders":"A: b"})"),
               orvane::norix::commons::JsonReadException);
}

TEST(WebhookJson, PushReferencesReadBackAsTheirOwnKinds) {
  auto group = std::make_shared<group::Group>();
  group->setLink(selfLink(7, "group/7"));
  group->setName("Ops");
  auto record = std::make_shared<vault::VaultRecord>();
  record->setName("db");
  WebhookPush push;
  auto groupRef = std::make_shared<WebhookNameUuid>("Ops", "g-7");
  groupRef->setObject(group);
  auto recordRef = std::make_shared<WebhookNameUuid>("db", "v-1");
  recordRef->setObject(record);
  push.setGroup(groupRef);
  push.setVaultRecord(recordRef);
  auto back = readAs<WebhookPush, NonLinkable>(write(push));
  // Stops the test here if a reference is missing, because the next lines dereference both.
  ASSERT_TRUE(back && back->getGroup() && back->getVaultRecord());
  EXPECT_TRUE(std::dynamic_pointer_cast<group::Group>(back->getGroup()->getObject()));
  EXPECT_TRUE(std::dynamic_pointer_cast<vault::VaultRecord>(back->getVaultRecord()->getObject()));
  // Writing the result again must give the same text, so no written member is lost or altered on
  // the way.
  EXPECT_EQ(write(*back), write(push));
}

TEST(WebhookNameUuids, NameAndUuidConstructorLeavesTheObjectOut) {
  WebhookNameUuid ref("Ops", "g-7");
  EXPECT_EQ(ref.getObject(), nullptr);
  EXPECT_EQ(write(ref), R"({"$type":"webhook.WebhookNameUuid","name":"Ops","uuid":"g-7"})");
}

TEST(WebhookCertificates, NoFailoverCertificateIsEverKept) {
  auto hook = populatedWebhook();
  // Taken before the failover setter runs, so the later comparison shows that the call left no
  // trace in the JSON.
  std::string before = write(*hook);
  // The holder and the webhook are one object seen through two types; the failover setter accepts
  // a certificate without error, but its getter still returns null.
  CertificateHolder& holder = *hook;
  holder.setFailoverTrustedCertificate(std::make_shared<certificate::CertificatePrimer>());
  EXPECT_EQ(holder.getFailoverTrustedCertificate(), nullptr);
  EXPECT_EQ(write(*hook), before);
  EXPECT_EQ(holder.getTls(), TLSLevel::VERIFIED_PINNED);
  EXPECT_EQ(holder.getTrustedCertificate()->getAlias(), "hooks-ca");
  // Unlike the failover certificate, a client certificate set through the holder is kept and
  // visible on the webhook.
  holder.setClientCertificate(std::make_shared<certificate::CertificatePrimer>());
  EXPECT_TRUE(hook->getClientCertificate());
}

TEST(WebhookDisplay, NameOrNothing) {
  Webhook hook;
  EXPECT_FALSE(hook.toOmschrijving());
  hook.setName("feed");
  EXPECT_EQ(hook.toOmschrijving(), "feed");
  WebhookDelivery delivery;
  delivery.setResponse("ok");
  // A delivery has no display text even when its response is filled.
  EXPECT_FALSE(delivery.toOmschrijving());
}

}  // namespace
