// Service accounts, their groups on systems, supported features and audit statistics.
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/serviceaccount/ServiceAccount.h"
#include "servicecontract/model/serviceaccount/ServiceAccountGroup.h"
#include "servicecontract/model/serviceaccount/ServiceAccountSupportedFeatures.h"
#include "servicecontract/model/serviceaccount/ServiceAccountsAuditStats.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model::serviceaccount;
using orvane::norix::commons::JsonReadException;
using orvane::norix::commons::OrvaneException;
using orvane::norix::restcontract::Link;
using orvane::norix::restcontract::Linkable;
using orvane::norix::restcontract::NonLinkable;
using orvane::servicecontract::model::provisioning::GroupOnSystemPrimer;
using orvane::servicecontract::model::provisioning::ProvisionedSystemPrimer;

// Writes service account records to JSON, reads them back through their base types and builds one
// account from a reference to another. The fragment below holds the members a linkable record
// writes while they are empty, and is pasted into the expected texts. Round trips compare the
// complete string, so the literals must have the member order of the writer and must spell out
// defaults such as false flags. The last tests cover which members the reference constructor takes
// over and when it refuses its source.
const std::string kLinkable = R"("links":[],"permissions":[],"additionalObjects":{})";

TEST(ServiceAccount, DefaultsOnlyWrites) {
  EXPECT_EQ(
      ObjectMapper::writeValueAsString(ServiceAccount{}),
      R"({"$type":"serviceaccount.ServiceAccount",)" + kLinkable + R"(,"active":false,"passwordRotation":"DAILY"})");
  // The group adds nothing of its own while empty. The two records after it are not linkable and
  // lack the shared fragment.
  EXPECT_EQ(ObjectMapper::writeValueAsString(ServiceAccountGroup{}),
            R"({"$type":"serviceaccount.ServiceAccountGroup",)" + kLinkable + "}");
  EXPECT_EQ(ObjectMapper::writeValueAsString(ServiceAccountSupportedFeatures{}),
            R"({"$type":"serviceaccount.ServiceAccountSupportedFeatures","sshPublicKey":false})");
  // Both maps are written even when empty, but disabledCount does not appear, because it starts
  // absent and not at 0.
  EXPECT_EQ(ObjectMapper::writeValueAsString(ServiceAccountsAuditStats{}),
            R"({"$type":"serviceaccount.ServiceAccountsAuditStats","systemStats":{},"passwordSchemeEnabledStats":{}})");
}

TEST(ServiceAccount, PopulatedRecordsReadByTypeInTheirPlaces) {
  // The nested objects carry their false flags and empty lists too. The writer would add them
  // anyway, and the round trip would then no longer match.
  const std::string system = R"({"$type":"provisioning.ProvisionedSystemPrimer",)" + kLinkable +
                             R"(,"name":"LDAP","ownerPermissions":false,"adminPermissions":false,)"
                             R"("contentAdminPermissions":false,"canWriteAccounts":false})";
  const std::string account =
      R"({"$type":"serviceaccount.ServiceAccount",)" + kLinkable +
      R"(,"active":true,"uuid":"s1","name":"Backup","username":"svc-backup","system":)" + system +
      R"(,"technicalAdministrator":{"$type":"group.GroupPrimer",)" + kLinkable +
      R"(,"admin":false,"name":"Ops"},"passwordRotation":"MANUAL_STORED_IN_VAULT","sshPublicKey":"ssh-ed25519 AAAA",)"
      R"("description":"nightly","password":{"$type":"vault.VaultRecordPrimer",)" +
      kLinkable + R"(,"name":"svc-backup","color":"NONE"}})";
  // Asks for the reference form but gets the full record, because $type decides the class. Members
  // such as sshPublicKey would otherwise have no place to go.
  auto read = ObjectMapper::readValue<Ref<ServiceAccountPrimer>>(account);
  ASSERT_TRUE(std::dynamic_pointer_cast<ServiceAccount>(read));
  EXPECT_EQ(read->toOmschrijving(), "Backup");
  EXPECT_EQ(ObjectMapper::writeValueAsString(*read), account);

  const std::string group =
      R"({"$type":"serviceaccount.ServiceAccountGroup",)" + kLinkable +
      R"(,"type":"GROUP_GLOBAL_SECURITY","uuid":"g","nameInSystem":"cn=ops","shortNameInSystem":"ops",)"
      R"("displayName":"Ops"})";
  auto readGroup = ObjectMapper::readValue<Ref<GroupOnSystemPrimer>>(group);
  ASSERT_TRUE(std::dynamic_pointer_cast<ServiceAccountGroup>(readGroup));
  EXPECT_EQ(readGroup->toOmschrijving(), "cn=ops");
  EXPECT_EQ(ObjectMapper::writeValueAsString(*readGroup), group);

  // The system map is keyed by plain text and may hold a null count, and that null must come back
  // as null and not disappear. The password map is keyed by constants instead.
  const std::string stats = R"({"$type":"serviceaccount.ServiceAccountsAuditStats","systemStats":)"
                            R"({"ProvisionedSystemPrimer(LDAP)@<link/>":4,"other":null},)"
                            R"("passwordSchemeEnabledStats":{"DAILY":3,"MANUAL":1},"disabledCount":0})";
  auto readStats =
      std::dynamic_pointer_cast<ServiceAccountsAuditStats>(ObjectMapper::readValue<Ref<NonLinkable>>(stats));
  ASSERT_TRUE(readStats);
  // Looks up by constant, which shows that the JSON key was turned into a PasswordRotationScheme.
  // The last check is the reverse: the key WEEKLY matches no constant and fails the read.
  EXPECT_EQ(*readStats->getPasswordSchemeEnabledStats()->get(PasswordRotationScheme::DAILY), 3);
  EXPECT_EQ(ObjectMapper::writeValueAsString(*readStats), stats);
  EXPECT_THROW(
      ObjectMapper::readValue<Ref<ServiceAccountsAuditStats>>(R"({"passwordSchemeEnabledStats":{"WEEKLY":1}})"),
      JsonReadException);
}

TEST(ServiceAccountsAuditStats, LeftOutMembersKeepTheirDefaults) {
  auto read = ObjectMapper::readValue<Ref<ServiceAccountsAuditStats>>(R"({"passwordSchemeEnabledStats":{}})");
  // A map that is left out reads as an empty one and not as absent, so the check comes before the
  // dereference.
  ASSERT_TRUE(read->getSystemStats());
  EXPECT_TRUE(read->getSystemStats()->empty());
  EXPECT_FALSE(read->getDisabledCount());  // none, which is not a count of 0
  EXPECT_EQ(ObjectMapper::readValue<Ref<ServiceAccountsAuditStats>>(R"({"disabledCount":0})")->getDisabledCount(), 0);
}

TEST(ServiceAccount, BuiltFromAReferenceTakesItsIdentifyingMembersOnly) {
  // The source gets more than the constructor should take, so that each member missing from the
  // result is known to be left behind and not merely unset.
  ServiceAccount source;
  source.setLink(Link::self(21, Uri::parse("https://h/orvane/rest/v1/serviceaccount/21")));
  source.setActive(true);
  source.setName("Backup");
  source.setUsername("svc-backup");
  source.setUuid("s21");
  source.setSystem(std::make_shared<ProvisionedSystemPrimer>());
  source.setDescription("nightly");
  source.setPasswordRotation(PasswordRotationScheme::MANUAL);
  (*source.getAdditionalObjects()).put("k", AnyValue(Json(1)));

  const ServiceAccountPrimer primer(&source);
  // Runs the same checks with a full account and with its reduced form as the source. The cast
  // gives both list elements one pointer type, so both go through the same constructor.
  for (const ServiceAccountPrimer* reference : {static_cast<const ServiceAccountPrimer*>(&source), &primer}) {
    ServiceAccount built(reference);
    // Exactly one link, the self link.
    ASSERT_EQ(built.getLinks()->size(), 1u);
    EXPECT_EQ(built.self(), source.self());
    EXPECT_TRUE(built.isActive());
    EXPECT_EQ(built.getName(), "Backup");
    EXPECT_EQ(built.getUsername(), "svc-backup");
    // The uuid is not carried over although the source has one, and neither is the system. Callers
    // that need them must set them on the new account.
    EXPECT_FALSE(built.getUuid());
    EXPECT_EQ(built.getSystem(), nullptr);
    // The source has MANUAL, so DAILY here is the default of a new account and not a copied value.
    EXPECT_EQ(built.getPasswordRotation(), PasswordRotationScheme::DAILY);
    EXPECT_FALSE(built.getTechnicalAdministrator() || built.getSshPublicKey() || built.getDescription() ||
                 built.getPassword());
    EXPECT_TRUE(built.getAdditionalObjects()->empty());
  }
}

TEST(ServiceAccount, BuildingFromAnIncompleteReferenceFails) {
  // The name is set and the self link is not, so the failure below can be put down to the missing
  // link.
  ServiceAccountPrimer noSelf;
  noSelf.setName("Backup");
  EXPECT_THROW(ServiceAccount(static_cast<const ServiceAccountPrimer*>(nullptr)), OrvaneException);
  // The braces matter: with parentheses the statement would declare a reference called noSelf
  // instead of constructing an account.
  EXPECT_THROW(ServiceAccount{&noSelf}, OrvaneException);
}

}  // namespace
