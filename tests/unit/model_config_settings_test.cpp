// The server's settings records: defaults, JSON form and copies.
#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/config/AsymmetricEncryptionKeyPair.h"
#include "servicecontract/model/config/NotificationCentreSettings.h"
#include "servicecontract/model/config/Settings.h"
#include "servicecontract/model/config/VaultSetup.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::config;
using orvane::norix::marshalling::Duration;
using orvane::norix::marshalling::Period;

// Checks the server's settings records as JSON, as copies and through their constructors. A copy
// is compared with its source by the written text, because equals does not look at the contents.
// Copies are shallow: the members are copied, but a record held through a Ref stays shared with
// the source, so a change made through one is seen through the other.
TEST(SettingsJson, DefaultsOnlyGoldenWrites) {
  // Numbers and flags are written even at their defaults, while texts, durations and references
  // that were not set are left out.
  EXPECT_EQ(
      write(Settings{}),
      R"({"$type":"config.Settings","passwordMinLength":0,"provisioningTracing":false,"performanceLogging":false})");
  EXPECT_EQ(write(NotificationCentreSettings{}),
            R"({"$type":"config.NotificationCentreSettings","hideLinksInEmails":false})");
  EXPECT_EQ(write(AsymmetricEncryptionKeyPair{}), R"({"$type":"config.AsymmetricEncryptionKeyPair"})");
  EXPECT_EQ(write(VaultRecoveryKey{}), R"({"$type":"config.VaultRecoveryKey"})");
  EXPECT_EQ(write(VaultSetup{}), R"({"$type":"config.VaultSetup"})");
}

Ref<group::GroupPrimer> group(const char* name) {
  auto g = std::make_shared<group::GroupPrimer>();
  g->setName(name);
  return g;
}

// Fills numbers, texts, durations, periods and references, so that a copy that loses one of them
// shows up as a difference in the written JSON.
Settings populated() {
  Settings s;
  s.setPasswordMinLength(12);
  s.setWebSessionTimeout(Duration::ofMinutes(30));
  s.setPasswordAuthTimeout(Duration::ofHours(8));
  s.setTwoFactorAuthTimeout(Duration::ofDays(1));
  s.setDomain("example");
  auto cert = std::make_shared<certificate::Certificate>();
  cert->setAlias("ldap");
  s.setLdapServerCertificate(cert);
  s.setProvisioningTracing(true);
  s.setMaintenanceMessage("down tonight");
  s.setPasswordGenerator("words");
  s.setCreateGroupApproval(group("Approvers"));
  s.setAuditorGroup(group("Auditors"));
  s.setAuditRecordRetention(Period::ofYears(2));
  s.setAuditRecordPseudonymization(Period::ofMonths(6));
  return s;
}

TEST(SettingsJson, NestedRecoveryKeyReadsBackAsItsRecord) {
  // The place type is NonLinkable instead of the helper's default Linkable, in keeping with
  // VaultSetup being written without links.
  auto setup = readAs<VaultSetup, NonLinkable>(
      R"({"$type":"config.VaultSetup","vaultRecoveryKey":{"$type":"config.VaultRecoveryKey","publicKey":"p"}})");
  // Stops the test before the dereference below when either record is missing.
  ASSERT_TRUE(setup && setup->getVaultRecoveryKey());
  EXPECT_EQ(setup->getVaultRecoveryKey()->getPublicKey(), "p");
}

TEST(SettingsCopies, ShareTheRecordsTheyReferTo) {
  Settings source = populated();
  Settings copy(source);
  EXPECT_EQ(write(copy), write(source));
  EXPECT_FALSE(copy.equals(source));  // plain records are equal only to themselves
  // Compares the two pointers, not the contents of the groups.
  EXPECT_EQ(copy.getAuditorGroup(), source.getAuditorGroup());
  copy.setDomain("other");
  EXPECT_EQ(source.getDomain(), "example");
  copy.getAuditorGroup()->setName("Renamed");
  EXPECT_EQ(source.getAuditorGroup()->getName(), "Renamed");

  NotificationCentreSettings centre;
  centre.setEmailSignature("sig");
  NotificationCentreSettings centreCopy(centre);
  EXPECT_EQ(write(centreCopy), write(centre));
  VaultRecoveryKey key("pub");
  key.setPreviousPrivateKey("old");
  VaultRecoveryKey keyCopy(key);
  EXPECT_EQ(keyCopy.getPublicKey(), "pub");
  EXPECT_EQ(keyCopy.getPreviousPrivateKey(), "old");
}

TEST(SettingsConstructors, KeyPairAndRecoveryKeyFromTexts) {
  AsymmetricEncryptionKeyPair pair("pub", "priv");
  EXPECT_EQ(pair.getPublicKey(), "pub");
  EXPECT_EQ(pair.getPrivateKey(), "priv");
  EXPECT_EQ(write(pair), R"({"$type":"config.AsymmetricEncryptionKeyPair","publicKey":"pub","privateKey":"priv"})");
  // The constructor with one text sets the public key and leaves the rest unset, so no other key
  // appears in the JSON.
  EXPECT_EQ(write(VaultRecoveryKey("pub")), R"({"$type":"config.VaultRecoveryKey","publicKey":"pub"})");
}

}  // namespace
