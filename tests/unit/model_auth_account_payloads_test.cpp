// Account attributes, the account payloads and the account statistics.
#include <gtest/gtest.h>

#include "model_auth_support.h"
#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/auth/AccountActivation.h"
#include "servicecontract/model/auth/AccountAttribute.h"
#include "servicecontract/model/auth/AccountBulkUpdate.h"
#include "servicecontract/model/auth/AccountChangeLocale.h"
#include "servicecontract/model/auth/AccountChangePassword.h"
#include "servicecontract/model/auth/AccountChangePublicKey.h"
#include "servicecontract/model/auth/AccountRecoveryStatus.h"
#include "servicecontract/model/auth/AccountSettings.h"
#include "servicecontract/model/auth/AccountStatus.h"
#include "servicecontract/model/auth/AccountsAuditStats.h"
#include "servicecontract/model/auth/InternalAccount.h"

namespace {

using namespace orvane::servicecontract::model::auth;
using namespace orvane::servicecontract::model::auth::testing;
using orvane::norix::commons::NullPointerException;
using orvane::norix::marshalling::Map;
using orvane::norix::marshalling::ObjectMapper;
using orvane::norix::marshalling::Opt;
using orvane::norix::marshalling::OrderedMap;
using orvane::norix::marshalling::OrderedSet;
using orvane::norix::marshalling::Ref;
using orvane::norix::marshalling::Text;

// Pins how the account payloads look as JSON and which derived rules their values follow. One
// table compares the text of each default-constructed record, and a second one checks when a set
// of account attributes counts as holding a vault unlock key. The remaining tests fill single
// members, write them through ObjectMapper and, where it matters, read them back to check types,
// enum keys and de-duplication. Enum names are compared as one joined string, so a renamed or
// moved constant fails.
struct GoldenCase {
  const char* name;
  std::string written;
  const char* expected;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class AccountPayloadDefaults : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(AccountPayloadDefaults, DefaultsOnlyWrite) { EXPECT_EQ(GetParam().written, GetParam().expected); }

template <class T>
std::string written() {
  // T{} leaves the members at their defaults, so the text shows exactly what an untouched record
  // sends.
  return ObjectMapper::writeValueAsString(T{});
}

// Plain flags appear as false and the three statistics maps as empty objects, while optional
// members are left out. That is why AccountStatus and AccountChangeLocale shrink to their $type.
INSTANTIATE_TEST_SUITE_P(
    Records, AccountPayloadDefaults,
    ::testing::Values(
        GoldenCase{"activation", written<AccountActivation>(),
                   R"({"$type":"auth.AccountActivation","newAccount":false,"canRequestGroups":false})"},
        GoldenCase{"bulk_update", written<AccountBulkUpdate>(),
                   R"({"$type":"auth.AccountBulkUpdate","exclusiveSelection":false})"},
        GoldenCase{"change_locale", written<AccountChangeLocale>(), R"({"$type":"auth.AccountChangeLocale"})"},
        GoldenCase{"change_password", written<AccountChangePassword>(),
                   R"({"$type":"auth.AccountChangePassword","resetPassword":false,"forceReset":false,)"
                   R"("logoutOtherSessions":false})"},
        GoldenCase{"change_public_key", written<AccountChangePublicKey>(),
                   R"({"$type":"auth.AccountChangePublicKey"})"},
        GoldenCase{"recovery_status", written<AccountRecoveryStatus>(),
                   R"({"$type":"auth.AccountRecoveryStatus","pendingPasswordRecoveryRequest":false,)"
                   R"("pending2FARecoveryRequest":false})"},
        GoldenCase{"settings", written<AccountSettings>(),
                   R"({"$type":"auth.AccountSettings","inGroups":false,"useTokenPassword":false,"orvaneAdmin":false,)"
                   R"("inMultipleOrganizationalUnits":false,"multipleOrganizationalUnitsExist":false})"},
        GoldenCase{"status", written<AccountStatus>(), R"({"$type":"auth.AccountStatus"})"},
        GoldenCase{"audit_stats", written<AccountsAuditStats>(),
                   R"({"$type":"auth.AccountsAuditStats","validityStats":{},"directoryStats":{},"twoFAStats":{}})"}),
    [](const auto& info) { return std::string(info.param.name); });

using Attributes = OrderedMap<std::string, Text>;

struct UnlockKeyCase {
  const char* name;
  // A value may be absent while its key is present, and the cases below depend on that difference.
  Attributes attributes;
  bool expected;
};

void PrintTo(const UnlockKeyCase& c, std::ostream* os) { *os << c.name; }

class VaultUnlockKey : public ::testing::TestWithParam<UnlockKeyCase> {};

TEST_P(VaultUnlockKey, PartySecretOrLinkedPrfKey) {
  EXPECT_EQ(hasVaultUnlockKey(GetParam().attributes), GetParam().expected);
  // The same question is asked through the Map type, which unlike the plain ordered map can itself
  // be absent. Both forms must agree.
  EXPECT_EQ(hasVaultUnlockKey(Map<std::string, Text>(GetParam().attributes)), GetParam().expected);
}

// The PARTY_SECRET key is enough by itself, whatever its value, even an empty or absent one.
// WEB_AUTHN_PRF_KEY also counts by presence, but only together with WEB_AUTHN_PRF_KEY_LINKED,
// whose value must read "true" in either case: "TRUE" passes, while "yes" and "true " with a
// trailing blank do not. Keys must match exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, VaultUnlockKey,
    ::testing::Values(
        UnlockKeyCase{"empty", {}, false}, UnlockKeyCase{"party_secret_empty_value", {{"PARTY_SECRET", ""}}, true},
        UnlockKeyCase{"party_secret_absent_value", {{"PARTY_SECRET", std::nullopt}}, true},
        UnlockKeyCase{"party_secret_lower_case_key", {{"party_secret", "x"}}, false},
        UnlockKeyCase{"prf_linked_upper", {{"WEB_AUTHN_PRF_KEY", "k"}, {"WEB_AUTHN_PRF_KEY_LINKED", "TRUE"}}, true},
        UnlockKeyCase{
            "prf_linked_true", {{"WEB_AUTHN_PRF_KEY", std::nullopt}, {"WEB_AUTHN_PRF_KEY_LINKED", "true"}}, true},
        UnlockKeyCase{"prf_linked_false", {{"WEB_AUTHN_PRF_KEY", "k"}, {"WEB_AUTHN_PRF_KEY_LINKED", "false"}}, false},
        UnlockKeyCase{"prf_linked_yes", {{"WEB_AUTHN_PRF_KEY", "k"}, {"WEB_AUTHN_PRF_KEY_LINKED", "yes"}}, false},
        UnlockKeyCase{
            "prf_linked_trailing_blank", {{"WEB_AUTHN_PRF_KEY", "k"}, {"WEB_AUTHN_PRF_KEY_LINKED", "true "}}, false},
        UnlockKeyCase{
            "prf_linked_absent_value", {{"WEB_AUTHN_PRF_KEY", "k"}, {"WEB_AUTHN_PRF_KEY_LINKED", std::nullopt}}, false},
        UnlockKeyCase{"prf_without_linked", {{"WEB_AUTHN_PRF_KEY", "k"}}, false},
        UnlockKeyCase{"linked_without_prf", {{"WEB_AUTHN_PRF_KEY_LINKED", "true"}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VaultUnlockKey, AbsentMapFails) {
  // A default-constructed Map is absent, not empty. An empty map gives false, as in the first case
  // above, but an absent one throws.
  EXPECT_THROW(hasVaultUnlockKey(Map<std::string, Text>{}), NullPointerException);
}

TEST(AccountPayloads, StatusWritesOnlyTheChangesItCarries) {
  AccountStatus status;
  // The flag is optional, so an explicit false is a change that gets written, unlike an unset
  // flag, which is left out.
  status.setAccountEnabled(false);
  EXPECT_EQ(ObjectMapper::writeValueAsString(status), R"({"$type":"auth.AccountStatus","accountEnabled":false})");
}

TEST(AccountPayloads, AuditStatsWriteEnumKeysByName) {
  AccountsAuditStats stats;
  // The getter gives access to the record's own map, so the put changes what is written. The map
  // exists from the start and needs no setter first.
  stats.getValidityStats()->put(AccountValidity::VALID, 2);
  EXPECT_EQ(ObjectMapper::writeValueAsString(stats),
            R"({"$type":"auth.AccountsAuditStats","validityStats":{"VALID":2},"directoryStats":{},"twoFAStats":{}})");
}

TEST(AccountPayloads, ActivationKeepsTheDerivedTypeOfItsAccount) {
  // The account is an InternalAccount held through the activation's more general account member.
  auto internal = std::make_shared<InternalAccount>();
  internal->setCompany("Example");
  AccountActivation activation;
  activation.setOrvaneAccount(internal);
  std::string json = ObjectMapper::writeValueAsString(activation);
  // The nested object must carry its own $type, since that is what lets the reader rebuild the
  // derived class.
  EXPECT_NE(json.find(R"("orvaneAccount":{"$type":"auth.InternalAccount",)"), std::string::npos) << json;
  auto back = ObjectMapper::readValue<Ref<AccountActivation>>(json);
  // The cast succeeds only if the reader really created an InternalAccount. The assertion after it
  // guards the dereference.
  auto account = std::dynamic_pointer_cast<InternalAccount>(back->getOrvaneAccount());
  ASSERT_TRUE(account);
  EXPECT_EQ(account->getCompany(), "Example");
}

TEST(AccountPayloads, BulkUpdateHoldsEachIdOnceAndDropsAbsentElements) {
  // Of 5, null, 5, 7 the null is dropped and the second 5 ignored, which leaves 5, 7 in order of
  // first appearance.
  auto read = ObjectMapper::readValue<Ref<AccountBulkUpdate>>(
      R"({"$type":"auth.AccountBulkUpdate","selectedAccounts":[5,null,5,7]})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(*read),
            R"({"$type":"auth.AccountBulkUpdate","selectedAccounts":[5,7],"exclusiveSelection":false})");
  AccountBulkUpdate update;
  // The same rule holds for a set built in code: 1, 1, absent, 2 is written as 1, 2.
  update.setSelectedAccounts(OrderedSet<Opt<std::int64_t>>{1, 1, std::nullopt, 2});
  EXPECT_EQ(ObjectMapper::writeValueAsString(update),
            R"({"$type":"auth.AccountBulkUpdate","selectedAccounts":[1,2],"exclusiveSelection":false})");
}

TEST(AccountPayloads, SingleValueConstructors) {
  EXPECT_EQ(AccountChangeLocale("de_DE").getLocale(), "de_DE");
  EXPECT_EQ(AccountChangePublicKey("ssh-ed25519 AAAA").getPublicKey(), "ssh-ed25519 AAAA");
}

TEST(AccountPayloads, ConstantNames) {
  // The names are joined in declaration order. The unlock-key cases above use PARTY_SECRET and the
  // two PRF names as map keys, so renaming a constant would separate it from those texts.
  EXPECT_EQ(constantNames<AccountAttribute>(),
            "ACCOUNT_ID,DIRECTORY_TYPE,DIRECTORY_ID,STATE,SECURITY_LEVEL,AUTH_REQ_FOR_VAULT,PARTY_SECRET,"
            "WEB_AUTHN_PRF_KEY,WEB_AUTHN_KEY_ID,WEB_AUTHN_PRF_KEY_LINKED,CUSTOM_ATTRIBUTES,DOMAIN_RESTRICTION,"
            "LOGIN_HINT,SHOW_LANDING_PAGE,CLIENT_NAME,PASSWORD_RESET_TYPE");
  EXPECT_EQ(constantNames<AccountState>(),
            "EXISTS,NEW,REREGISTRATION_REQUIRED,RESET_PENDING,OFFSET_CHANGE_NEEDED,INVALID");
  EXPECT_EQ(constantNames<AccountBulkUpdateAction>(), "MARK_FOR_RENAME");
}

}  // namespace
