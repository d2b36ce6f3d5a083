// Internal and unregistered accounts, account moves, reset summaries and password modes.
#include <gtest/gtest.h>

#include "model_auth_support.h"
#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/auth/Account.h"
#include "servicecontract/model/auth/InternalAccount.h"
#include "servicecontract/model/auth/InternalAccountStatus.h"
#include "servicecontract/model/auth/InternalAccountStatusObject.h"
#include "servicecontract/model/auth/LostOnResetSummary.h"
#include "servicecontract/model/auth/MoveInternalAccount.h"
#include "servicecontract/model/auth/PasswordMode.h"
#include "servicecontract/model/auth/PasswordRequestReason.h"
#include "servicecontract/model/auth/UnregisteredAccount.h"

namespace {

using namespace orvane::servicecontract::model::auth;
using namespace orvane::servicecontract::model::auth::testing;
using orvane::norix::marshalling::ObjectMapper;
using orvane::norix::marshalling::parseInstant;
using orvane::norix::marshalling::Ref;
using orvane::norix::restcontract::NonLinkable;
using orvane::servicecontract::model::directory::InternalDirectory;

// Covers the records as they are before any setter is called. Apart from "$type", a new internal
// account writes the same text as a new Account, because its own members (activation data, status,
// company) start absent.
TEST(InternalAccountRecords, DefaultsOnlyWrites) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(InternalAccount{}),
            R"({"$type":"auth.InternalAccount","links":[],"permissions":[],"additionalObjects":{},"active":false,)"
            R"("reregistrationRequired":false,"validInDirectory":false,"canRequestGroups":false,)"
            R"("tokenPasswordEnabled":false,"orvanePasswordChangeRequired":false,)"
            R"("directoryPasswordChangeRequired":false,"accountPermissions":[]})");
  // Neither the status object nor the move has a member with a default value, so the type name is
  // all that remains.
  EXPECT_EQ(ObjectMapper::writeValueAsString(InternalAccountStatusObject{}),
            R"({"$type":"auth.InternalAccountStatusObject"})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(MoveInternalAccount{}), R"({"$type":"auth.MoveInternalAccount"})");
  // Counts are written as 0 and the flag as false. The derived answer of isAnyLost has no key of
  // its own.
  EXPECT_EQ(ObjectMapper::writeValueAsString(LostOnResetSummary{}),
            R"({"$type":"auth.LostOnResetSummary","managerOfGroups":0,"admin":false,"vaults":0,)"
            R"("groupVaultRecords":0,"personalVaultRecords":0})");
}

// The members of the internal account follow those of Account. Keep this order when adding one,
// because the text is also compared with the written result.
constexpr const char* kInternalAccount =
    R"({"$type":"auth.InternalAccount","links":[{"id":3,"rel":"self","href":"https://h/a/3"}],"permissions":[],)"
    R"("additionalObjects":{},"username":"carol","displayName":"Carol","active":true,)"
    R"("reregistrationRequired":false,"validInDirectory":true,"canRequestGroups":false,)"
    R"("tokenPasswordEnabled":false,"orvanePasswordChangeRequired":false,"directoryPasswordChangeRequired":false,)"
    R"("accountPermissions":[],"activationDeadline":"2026-02-01T12:00:00Z","activationCode":"A-1",)"
    R"("status":"NOT_ACTIVATED","company":"Example B.V."})";

// Reads the record where an Account is expected. The "$type" must win over the requested type, or
// the activation data would have no place to go.
TEST(InternalAccountRecords, InternalAccountInAccountPlaceKeepsItsType) {
  auto account = ObjectMapper::readValue<Ref<Account>>(kInternalAccount);
  auto internal = std::dynamic_pointer_cast<InternalAccount>(account);
  ASSERT_TRUE(internal);
  // Compares points in time, not texts, so this check does not depend on how an instant is
  // written. The text form is covered by the comparison at the end.
  EXPECT_EQ(internal->getActivationDeadline(), parseInstant("2026-02-01T12:00:00Z"));
  EXPECT_EQ(internal->getActivationCode(), "A-1");
  EXPECT_EQ(internal->getStatus(), InternalAccountStatus::NOT_ACTIVATED);
  EXPECT_EQ(internal->getCompany(), "Example B.V.");
  // The display text follows the rule for all accounts: the two names differ, so the username is
  // added in brackets.
  EXPECT_EQ(internal->toOmschrijving(), "Carol (carol)");
  // Writes through the Account reference that was read, which shows that the actual type decides
  // the output.
  EXPECT_EQ(ObjectMapper::writeValueAsString(*account), kInternalAccount);
}

TEST(InternalAccountRecords, MoveHoldsTheWholeDirectoryWithItsType) {
  auto directory = std::make_shared<InternalDirectory>();
  directory->setName("Staff");
  MoveInternalAccount move;
  move.setInternalDirectory(directory);
  std::string json = ObjectMapper::writeValueAsString(move);
  // Calling rfind with position 0 can match at the very start only, which makes it a "starts with"
  // test. The remaining members of the directory are left open, so they can change without
  // breaking this check.
  EXPECT_EQ(
      json.rfind(R"({"$type":"auth.MoveInternalAccount","internalDirectory":{"$type":"directory.InternalDirectory",)",
                 0),
      0u)
      << json;
  // Reads through the general base NonLinkable, so the type must come from the text. The condition
  // tests the cast first and the directory second, because the directory may be asked for only
  // when the cast has succeeded.
  auto back = std::dynamic_pointer_cast<MoveInternalAccount>(ObjectMapper::readValue<Ref<NonLinkable>>(json));
  ASSERT_TRUE(back && back->getInternalDirectory());
  EXPECT_EQ(back->getInternalDirectory()->getName(), "Staff");
  // Writing the record again must give the same text, which also covers the directory members that
  // are not checked one by one.
  EXPECT_EQ(ObjectMapper::writeValueAsString(*back), json);
}

// The status is written as the name of its constant, so renaming a constant would change the JSON.
TEST(InternalAccountRecords, StatusObjectConstructorStoresTheStatus) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(InternalAccountStatusObject(InternalAccountStatus::ACTIVATION_EXPIRED)),
            R"({"$type":"auth.InternalAccountStatusObject","status":"ACTIVATION_EXPIRED"})");
}

// A company name of 300 characters passes through writing and reading without being cut or
// refused. Any limit has to be enforced elsewhere.
TEST(InternalAccountRecords, LongTextsAreKeptUnchecked) {
  InternalAccount account;
  account.setCompany(std::string(300, 'c'));
  auto back = ObjectMapper::readValue<Ref<InternalAccount>>(ObjectMapper::writeValueAsString(account));
  EXPECT_EQ(back->getCompany(), std::string(300, 'c'));
}

// The cases below fill this struct by position: four counts, then the admin flag, then the
// expected answer. Changing the order of the counts would silently give the numbers another
// meaning, as they share one type.
struct LostCase {
  const char* name;
  std::int64_t managerOfGroups, vaults, groupVaultRecords, personalVaultRecords;
  bool admin;
  bool expected;
};

void PrintTo(const LostCase& c, std::ostream* os) { *os << c.name; }

class LostOnReset : public ::testing::TestWithParam<LostCase> {};

TEST_P(LostOnReset, AnyLostWhenSomethingIsCountedOrAdmin) {
  const LostCase& c = GetParam();
  LostOnResetSummary summary;
  summary.setManagerOfGroups(c.managerOfGroups);
  summary.setVaults(c.vaults);
  summary.setGroupVaultRecords(c.groupVaultRecords);
  summary.setPersonalVaultRecords(c.personalVaultRecords);
  summary.setAdmin(c.admin);
  EXPECT_EQ(summary.isAnyLost(), c.expected);
}

// Most rows set a single input, so leaving one of the five out of isAnyLost makes exactly its own
// row fail. The last row shows that a count must be above zero: with four times -1 the answer is
// still false, which a test for "not zero" would get wrong.
INSTANTIATE_TEST_SUITE_P(Cases, LostOnReset,
                         ::testing::Values(LostCase{"defaults", 0, 0, 0, 0, false, false},
                                           LostCase{"admin_only", 0, 0, 0, 0, true, true},
                                           LostCase{"manager", 1, 0, 0, 0, false, true},
                                           LostCase{"vault", 0, 1, 0, 0, false, true},
                                           LostCase{"group_records", 0, 0, 1, 0, false, true},
                                           LostCase{"personal_records", 0, 0, 0, 1, false, true},
                                           LostCase{"all_negative", -1, -1, -1, -1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PasswordModes, OnlyOnePasswordIsOnePassword) {
  EXPECT_EQ(constantNames<PasswordMode>(), "UNSET,ONE_PASSWORD_UNSYNCED,ONE_PASSWORD,TWO_PASSWORDS");
  std::string flags;
  // Adds one letter per constant in declaration order, which gives F for UNSET, F for
  // ONE_PASSWORD_UNSYNCED, T for ONE_PASSWORD and F for TWO_PASSWORDS. A new constant lengthens
  // the text and so fails the test until its answer is decided.
  for (PasswordMode m : orvane::norix::marshalling::enumValues<PasswordMode>()) flags += isOnePassword(m) ? "T" : "F";
  EXPECT_EQ(flags, "FFTF");
}

// Fixes names and order of both enums. The status names appear in the JSON of the internal
// account, so a change here is a change of the wire format.
TEST(InternalAccountRecords, ConstantNames) {
  EXPECT_EQ(constantNames<InternalAccountStatus>(),
            "UNVERIFIED,NOT_ACTIVATED,ACTIVATION_NOT_SENT,ACTIVATION_EXPIRED,ACTIVATED");
  EXPECT_EQ(constantNames<PasswordRequestReason>(),
            "FIRST_AUTH,DIFFERENT_IP,MAX_AGE_SET,EXPLICIT,EXPIRED,PROVISIONING_CONFIG,REREGISTRATION");
}

// The flag is written in both cases, while the directory appears only once it is set. It then
// comes before the flag and carries its own "$type" and default members.
TEST(UnregisteredAccount, OnlyDirectorySetWritesDirectoryAndTheFlag) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(UnregisteredAccount{}),
            R"({"$type":"auth.UnregisteredAccount","originalUsernameInUse":false})");
  auto directory = std::make_shared<orvane::servicecontract::model::directory::AccountDirectorySummary>();
  directory->setName("SSO");
  UnregisteredAccount account;
  account.setDirectory(directory);
  EXPECT_EQ(ObjectMapper::writeValueAsString(account),
            R"({"$type":"auth.UnregisteredAccount","directory":{"$type":"directory.AccountDirectorySummary",)"
            R"("links":[],"permissions":[],"additionalObjects":{},"name":"SSO","usernameCustomizable":false},)"
            R"("originalUsernameInUse":false})");
}

// The client checks no length: a password of 2,000 characters is read and held as it came.
TEST(UnregisteredAccount, RemoteIdentityAndLongPasswordAreRead) {
  const std::string password(2000, 'p');
  // The literals are joined around the password, which can be inserted as it is because a row of p
  // needs no JSON escaping. Since an unknown key makes a read fail, listing the other members also
  // shows that the record knows them.
  const std::string json =
      R"({"$type":"auth.UnregisteredAccount","directory":{"$type":"directory.AccountDirectorySummary",)"
      R"("links":[],"permissions":[],"additionalObjects":{},"name":"SSO","usernameCustomizable":true,"type":"OIDC"},)"
      R"("username":"eve@example.org","password":")" +
      password +
      R"(",)"
      R"("remoteIdentity":{"provider":"idp","id":"42","token":"t","signature":"s","profileProperties":{"email":"e"}},)"
      R"("locale":"en_GB","orvaneUsername":"eve","usernameInDirectory":"eve@example.org",)"
      R"("originalUsernameInUse":true,"specifiedDirectoryUuid":"0d9a1c1e-0000-4000-8000-000000000001",)"
      R"("reregisteredAccountUuid":"5f0c6f5e-1d7a-4a3e-9d55-0b2b8c1a7e11","reregisteredAccountName":"eve.old"})";
  auto read = ObjectMapper::readValue<Ref<UnregisteredAccount>>(json);
  // The identity has no "$type" in the text, unlike the directory, and must still be read as an
  // object of its member's type.
  ASSERT_TRUE(read->getRemoteIdentity());
  EXPECT_EQ(read->getRemoteIdentity()->getProvider(), "idp");
  EXPECT_EQ(read->getPassword(), password);
}

}  // namespace
