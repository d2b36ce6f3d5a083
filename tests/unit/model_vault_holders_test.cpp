// Vaults, their holders and the bodies of vault recovery and unlock.
#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/auth/AccountPrimer.h"
#include "servicecontract/model/group/Group.h"
#include "servicecontract/model/vault/AccountVaultStatus.h"
#include "servicecontract/model/vault/DeletedVaultHolder.h"
#include "servicecontract/model/vault/DeletedVaultRecovery.h"
#include "servicecontract/model/vault/Vault.h"
#include "servicecontract/model/vault/VaultActivationStatus.h"
#include "servicecontract/model/vault/VaultRecovery.h"
#include "servicecontract/model/vault/VaultUnlock.h"
#include "servicecontract/model/vault/VaultUnlockAuthenticator.h"
#include "servicecontract/model/vault/VaultUnlockResponse.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::vault;
using orvane::norix::marshalling::enumValues;
using orvane::norix::marshalling::parseInstant;

// Checks the JSON of new vault bodies against fixed texts, then the finer points of reading and
// writing vaults and their holders. Each golden case pairs a callable that writes a fresh record
// with the exact text expected, so classes of different types run through one parameterised test.
// The tests after it separate absent from empty values and follow a holder stored as an additional
// object of a vault record. They also show which record types fit where a VaultHolder is asked
// for.
struct GoldenCase {
  // Becomes the last part of the test name, so it must be unique within the suite and consist of
  // letters, digits and underscores.
  const char* name;
  // Hides the record class behind a common signature. The record is made when the test calls this,
  // not while the cases are being registered.
  std::function<std::string()> write;
  const char* json;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of GoldenCase.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class VaultHolderGolden : public ::testing::TestWithParam<GoldenCase> {};
TEST_P(VaultHolderGolden, DefaultsOnly) { EXPECT_EQ(GetParam().write(), GetParam().json); }

template <class R>
std::function<std::string()> fresh() {
  // Captures nothing: the class is fixed by the template argument, and each call writes a newly
  // made record.
  return [] { return write(R{}); };
}

// The vault text has no records member, since that list starts absent. Flags and counts that start
// at false or 0 are written, while a body with just absent members shrinks to its $type.
INSTANTIATE_TEST_SUITE_P(
    Cases, VaultHolderGolden,
    ::testing::Values(
        GoldenCase{
            "vault", fresh<Vault>(),
            R"({"$type":"vault.Vault","links":[],"permissions":[],"additionalObjects":{},"accessAvailable":false})"},
        GoldenCase{
            "deleted_holder", fresh<DeletedVaultHolder>(),
            R"({"$type":"vault.DeletedVaultHolder","links":[],"permissions":[],"additionalObjects":{},"recordCount":0})"},
        GoldenCase{"deleted_recovery", fresh<DeletedVaultRecovery>(), R"({"$type":"vault.DeletedVaultRecovery"})"},
        GoldenCase{"recovery", fresh<VaultRecovery>(), R"({"$type":"vault.VaultRecovery"})"},
        GoldenCase{"activation_status", fresh<VaultActivationStatus>(),
                   R"({"$type":"vault.VaultActivationStatus","activationRequired":false,"activated":false})"},
        GoldenCase{"unlock", fresh<VaultUnlock>(), R"({"$type":"vault.VaultUnlock"})"},
        GoldenCase{"unlock_authenticator", fresh<VaultUnlockAuthenticator>(),
                   R"({"$type":"vault.VaultUnlockAuthenticator"})"},
        GoldenCase{"unlock_response", fresh<VaultUnlockResponse>(), R"({"$type":"vault.VaultUnlockResponse"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VaultUnlockBodies, ConstructorsSetTheirMembers) {
  EXPECT_EQ(VaultUnlock("secret").getPassword(), "secret");
  VaultUnlockResponse response(std::string("sp"), parseInstant("2026-05-01T10:00:00Z"));
  // The session password comes first and the expiry moment second; both getters are checked to
  // show that each argument reached its own member.
  EXPECT_EQ(response.getSessionPassword(), "sp");
  EXPECT_EQ(response.getExpiresAt(), parseInstant("2026-05-01T10:00:00Z"));
}

// For a vault these are two states: no records member means that nothing is said about the
// records, and an empty list says there are none. Code must test has_value before it looks at the
// list.
TEST(VaultRecords, AbsentListStaysAbsentEmptyListStaysEmpty) {
  auto without = readAs<Vault>(R"({"$type":"vault.Vault","name":"v"})");
  EXPECT_FALSE(without->getRecords().has_value());
  auto empty = readAs<Vault>(R"({"$type":"vault.Vault","records":[]})");
  ASSERT_TRUE(empty->getRecords().has_value());
  EXPECT_TRUE(empty->getRecords()->empty());
}

TEST(VaultUnlockAuthenticatorJson, SessionIsAPlainValueWithoutType) {
  VaultUnlockAuthenticator a;
  auto session = std::make_shared<orvane::norix::restcontract::model::auth::UserSession>();
  session->setSessionId("s-1");
  a.setSession(session);
  // rfind with start position 0 can match just at the beginning, so this is a test on the prefix.
  // Whatever the session writes after its id is left open. The session object starts directly with
  // sessionId, with no $type before it.
  EXPECT_EQ(write(a).rfind(R"({"$type":"vault.VaultUnlockAuthenticator","session":{"sessionId":"s-1")", 0), 0u)
      << write(a);
}

TEST(VaultDisplay, NameOrAbsent) {
  Vault v;
  DeletedVaultHolder h;
  EXPECT_FALSE(v.toOmschrijving().has_value());
  EXPECT_FALSE(h.toOmschrijving().has_value());
  v.setName("Team");
  h.setName("Old team");
  // The kind of holder has no influence on the display text; it is the bare name for each of them.
  for (auto type : enumValues<VaultHolderType>()) {
    h.setType(type);
    EXPECT_EQ(h.toOmschrijving(), "Old team");
  }
  EXPECT_EQ(v.toOmschrijving(), "Team");
}

TEST(VaultHolderAdditionalObject, HolderOfEachKindIsReadWithItsType) {
  const char* json = R"({"$type":"vault.VaultRecord","additionalObjects":{)"
                     R"("vaultholder":{"$type":"vault.DeletedVaultHolder","name":"Gone","recordCount":3}}})";
  auto record = readAs<VaultRecord>(json);
  // The typed key combines the name in the map with the type wanted back, so the caller gets a
  // VaultHolder without casting. The $type in the JSON still decides which class it really is.
  auto holder =
      record->getAdditionalObjects(orvane::norix::restcontract::AdditionalObjectKey<VaultHolder>("vaultholder"));
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->toOmschrijving(), "Gone");
  // The input was sparse, so the text written is longer: the holder and the record both gain their
  // empty shared members, and the record its color and derived flag. The holder keeps its place
  // and its count of 3.
  EXPECT_EQ(write(*record),
            R"({"$type":"vault.VaultRecord","links":[],"permissions":[],"additionalObjects":{"vaultholder":)"
            R"({"$type":"vault.DeletedVaultHolder","links":[],"permissions":[],"additionalObjects":{},"name":"Gone",)"
            R"("recordCount":3}},"color":"NONE","derived":false})");
}

TEST(VaultHolderPlace, GroupAndDeletedHolderFitAccountDoesToo) {
  using orvane::norix::marshalling::ObjectMapper;
  // The place accepts classes from other packages as long as they are holders: a full group and
  // the reference form of an account both fit. Each object keeps its own class, which the casts
  // confirm.
  auto g = ObjectMapper::readValue<Ref<VaultHolder>>(R"({"$type":"group.Group","name":"G"})");
  ASSERT_TRUE(std::dynamic_pointer_cast<group::Group>(g));
  auto a = ObjectMapper::readValue<Ref<VaultHolder>>(R"({"$type":"auth.AccountPrimer","username":"u"})");
  ASSERT_TRUE(std::dynamic_pointer_cast<auth::AccountPrimer>(a));
  // A vault is no holder.
  EXPECT_THROW(ObjectMapper::readValue<Ref<VaultHolder>>(R"({"$type":"vault.Vault"})"),
               orvane::norix::commons::JsonReadException);
}

TEST(VaultEnumerations, ConstantsInOrder) {
  // Comparing with a vector fixes the order as well as the set, so inserting or moving a constant
  // fails here.
  EXPECT_EQ(enumValues<AccountVaultStatus>(),
            (std::vector{AccountVaultStatus::NOT_CREATED, AccountVaultStatus::INITIALIZING, AccountVaultStatus::LOCKED,
                         AccountVaultStatus::UNLOCKED}));
  EXPECT_EQ(enumValues<VaultHolderType>(),
            (std::vector{VaultHolderType::ACCOUNT, VaultHolderType::CLIENT, VaultHolderType::GROUP}));
}

}  // namespace
