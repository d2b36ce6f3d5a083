// Audit-event kinds with their daily flag and context sets, audit records, device-authorization audit entries and
// the actions offered in a group audit.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/audit/AuditAccountAction.h"
#include "servicecontract/model/audit/AuditNestedGroupAction.h"
#include "servicecontract/model/audit/AuditRecord.h"
#include "servicecontract/model/audit/AuditRecordType.h"
#include "servicecontract/model/client/DeviceAuthorizationAudit.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model::audit;
using orvane::norix::commons::IllegalArgumentException;
using orvane::norix::commons::IllegalStateException;
using orvane::norix::commons::JsonReadException;
using orvane::norix::marshalling::enumName;
using orvane::norix::marshalling::enumValueOf;
using orvane::norix::marshalling::enumValues;
using orvane::servicecontract::model::client::DeviceAuthorizationAudit;
using orvane::servicecontract::model::group::GroupRights;
namespace K = RecordKinds;
using T = AuditRecordType;

// Checks the fixed tables behind the audit enums and the JSON of the records that use them. Each
// audit record type has a daily flag, a required and an optional set of record kinds, and a
// context that is their union; a parameterised table samples single types, and the catalogue tests
// count over the whole enum. Kind sets are turned into sets of names first, so comparisons ignore
// order and failures print readable text. A second table covers which account actions are offered
// for given rights and two flags.
std::set<std::string_view> names(const RecordKindSet& set) {
  std::set<std::string_view> out;
  for (RecordKind kind : set) out.insert(kind.name);
  return out;
}

struct ContextCase {
  AuditRecordType type;
  bool daily;
  // Names of the record kinds that must be present for the type. They must not be repeated in the
  // optional set, because the size check below adds the two.
  std::set<std::string_view> required;
  std::set<std::string_view> optional;
};
void PrintTo(const ContextCase& c, std::ostream* os) { *os << enumName(c.type); }

class AuditRecordTypeContexts : public ::testing::TestWithParam<ContextCase> {};

TEST_P(AuditRecordTypeContexts, DailyFlagAndContextSets) {
  const ContextCase& c = GetParam();
  EXPECT_EQ(isDailyUse(c.type), c.daily);
  EXPECT_EQ(names(getRequiredContext(c.type)), c.required);
  EXPECT_EQ(names(getOptionalContext(c.type)), c.optional);
  // The full context is expected to be exactly the union of the two sets.
  std::set<std::string_view> all = c.required;
  all.insert(c.optional.begin(), c.optional.end());
  EXPECT_EQ(names(getContext(c.type)), all);
  // Comparing name sets would hide duplicates, so the raw size is checked as well.
  // WEBHOOK_CREATED, for instance, must hold 1 + 6 = 7 kinds.
  EXPECT_EQ(getContext(c.type).size(), c.required.size() + c.optional.size());
}

// The samples include types with both sets empty, only a required set, only an optional set, and
// both filled. The similar pair DEVICE_CODE_VERIFIED and DEVICE_CODE_REJECTED differs in its daily
// flag and in whether the same two kinds are required or optional.
INSTANTIATE_TEST_SUITE_P(
    Table, AuditRecordTypeContexts,
    ::testing::Values(
        ContextCase{T::ACCOUNT_LOGIN, true, {}, {"Account", "AccountDirectory", "ClientApplication"}},
        ContextCase{T::VAULT_RECORD_READ, true, {"VaultRecord"}, {"Account", "ClientApplication", "Group"}},
        ContextCase{T::AUDITOR_EXPORT_GENERATED, false, {}, {}},
        ContextCase{T::ACCOUNT_TOKEN_SIGNED, true, {"ClientApplication"}, {"Account", "Group"}},
        ContextCase{
            T::WEBHOOK_CREATED,
            false,
            {"Webhook"},
            {"Account", "AccountDirectory", "ClientApplication", "Group", "ProvisionedSystem", "ServiceAccount"}},
        ContextCase{T::RESET_PASSWORD_FINISHED, false, {"Account", "AccountDirectory", "ModificationRequest"}, {}},
        ContextCase{T::RESET_PASSWORD_REQUESTED, false, {"Account", "AccountDirectory", "ModificationRequest"}, {}},
        ContextCase{T::GROUP_AUDIT_REQUESTED, false, {"Group"}, {}},
        ContextCase{T::CREATE_GROUP_ON_SYSTEM_DECLINED,
                    false,
                    {"Account", "ModificationRequest", "ProvisionedSystem"},
                    {"AccessProfile", "Group"}},
        ContextCase{T::GROUP_ON_SYSTEM_DEPROVISIONED, false, {"ProvisionedSystem"}, {}},
        ContextCase{T::DEVICE_CODE_VERIFIED, true, {"Account", "ClientApplication"}, {}},
        ContextCase{T::DEVICE_CODE_REJECTED, false, {}, {"Account", "ClientApplication"}},
        ContextCase{T::SETTING_MODIFIED, false, {}, {"Group", "OrganizationalUnit"}}),
    [](const auto& info) { return std::string(enumName(info.param.type)); });

TEST(AuditRecordTypeCatalogue, CountsOfTheWholeTable) {
  auto all = enumValues<AuditRecordType>();
  // Adding or removing a type changes this number and may change the totals below, so they have to
  // be updated together.
  ASSERT_EQ(all.size(), 270u);
  EXPECT_EQ(all.front(), T::ACCESS_PROFILE_CREATED);
  EXPECT_EQ(all.back(), T::WEBHOOK_REMOVED);
  std::size_t daily = 0, emptyRequired = 0, emptyOptional = 0, withRequest = 0;
  std::set<std::pair<std::set<std::string_view>, std::set<std::string_view>>> pairs;
  for (AuditRecordType type : all) {
    // Each bool adds 0 or 1 to its counter.
    daily += isDailyUse(type);
    emptyRequired += getRequiredContext(type).empty();
    emptyOptional += getOptionalContext(type).empty();
    withRequest += getRequiredContext(type).contains(K::ModificationRequest);
    // A modification request is either required or not part of the context; it is not allowed as
    // an optional kind.
    EXPECT_FALSE(getOptionalContext(type).contains(K::ModificationRequest)) << enumName(type);
    // Collects the distinct combinations of required and optional sets, so that a change which
    // leaves the simple counts intact can still show up.
    pairs.insert({names(getRequiredContext(type)), names(getOptionalContext(type))});
  }
  // These 21 and the 249 types not for daily use, checked further down, make up the 270.
  EXPECT_EQ(daily, 21u);
  EXPECT_EQ(emptyRequired, 12u);
  EXPECT_EQ(emptyOptional, 226u);
  EXPECT_EQ(withRequest, 133u);
  EXPECT_EQ(pairs.size(), 55u);
}

TEST(AuditRecordTypeCatalogue, DeclarationOrderKeepsItsExceptions) {
  auto all = enumValues<AuditRecordType>();
  // True only when b is the immediate successor of a. The second end check keeps the last constant
  // from being read past.
  auto directlyBefore = [&](T a, T b) {
    auto it = std::find(all.begin(), all.end(), a);
    return it != all.end() && it + 1 != all.end() && *(it + 1) == b;
  };
  // The first three pairs run against alphabetical order, so sorting the constants by name would
  // break them.
  EXPECT_TRUE(directlyBefore(T::ACCOUNT_GROUP_ACTIVATION_REASON, T::ACCOUNT_GROUP_ACTIVATION_GRANT_REVOKED));
  EXPECT_TRUE(directlyBefore(T::CREATE_GROUP_REQUESTED, T::CREATE_GROUP_ON_SYSTEM_ACCEPTED));
  EXPECT_TRUE(directlyBefore(T::GROUP_ON_SYSTEM_MODIFIED, T::GROUP_ON_SYSTEM_DEPROVISIONED));
  EXPECT_TRUE(directlyBefore(T::RESET_PASSWORD_DECLINED, T::RESET_PASSWORD_FINISHED));
}

TEST(AuditRecordTypeCatalogue, TypesNotForDailyUseAreFreshListsInDeclarationOrder) {
  auto first = getTypesNotForDailyUse();
  auto second = getTypesNotForDailyUse();
  // Asserted, not merely expected, because the element accesses below need a filled list.
  ASSERT_EQ(first.size(), 249u);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.front(), T::ACCESS_PROFILE_CREATED);
  EXPECT_EQ(first[1], T::ACCESS_PROFILE_LIFECYCLE_EVENT_CANCELLED);
  EXPECT_EQ(first.back(), T::WEBHOOK_REMOVED);
  // Enum constants compare by their underlying value, so a sorted list is one in declaration
  // order.
  EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
  // Names that look alike can fall on different sides: ACCOUNT_LOGIN is for daily use,
  // ACCOUNT_LOGIN_FAILED is not.
  for (T daily : {T::ACCOUNT_LOGIN, T::DEVICE_CODE_ISSUED, T::DEVICE_CODE_VERIFIED, T::VAULT_RECORD_READ})
    EXPECT_EQ(std::count(first.begin(), first.end(), daily), 0) << enumName(daily);
  for (T other : {T::ACCOUNT_LOGIN_FAILED, T::DEVICE_CODE_REJECTED})
    EXPECT_EQ(std::count(first.begin(), first.end(), other), 1) << enumName(other);
  // Emptying one result must leave the next call's result whole.
  first.clear();
  EXPECT_EQ(getTypesNotForDailyUse(), second);
}

TEST(AuditRecordTypeCatalogue, SetsAreTheSameObjectsOnEveryCall) {
  // Comparing addresses shows that the getters return references to lasting sets. Building a set
  // on each call would break this.
  EXPECT_EQ(&getContext(T::ACCOUNT_LOGIN), &getContext(T::ACCOUNT_LOGIN));
  EXPECT_EQ(&getRequiredContext(T::VAULT_RECORD_READ), &getRequiredContext(T::VAULT_RECORD_READ));
  EXPECT_EQ(&getOptionalContext(T::VAULT_RECORD_READ), &getOptionalContext(T::VAULT_RECORD_READ));
}

TEST(AuditRecordTypeCatalogue, KindSetsCompareByKindWhateverTheOrderOfNaming) {
  // Whether a set was made as required or optional is not part of its value, nor is the order of
  // the arguments.
  EXPECT_EQ(optional(K::Group, K::Account), required(K::Account, K::Group));
  EXPECT_TRUE(optional().empty());
  EXPECT_TRUE(required(K::Webhook).contains(K::Webhook));
  EXPECT_FALSE(required(K::Webhook).contains(K::Group));
  // Naming a kind twice is refused, not silently merged.
  EXPECT_THROW(required(K::Group, K::Group), IllegalArgumentException);
}

TEST(AuditRecordTypeCatalogue, LookUpByExactName) {
  EXPECT_EQ(enumValueOf<AuditRecordType>("ACCOUNT_LOGIN"), T::ACCOUNT_LOGIN);
  EXPECT_THROW(enumValueOf<AuditRecordType>("account_login"), IllegalArgumentException);
}

const char* kLinkableEmpty = R"("links":[],"permissions":[],"additionalObjects":{})";

TEST(AuditRecordJson, DefaultsOnlyGoldenWrites) {
  EXPECT_EQ(write(AuditRecord{}), std::string(R"({"$type":"audit.AuditRecord",)") + kLinkableEmpty + "}");
  // This record has no links, permissions or additional objects to write, so only its type
  // remains.
  EXPECT_EQ(write(DeviceAuthorizationAudit{}), R"({"$type":"client.DeviceAuthorizationAudit"})");
}

TEST(AuditRecordJson, DeviceEntryWithPartOfItsMembersWritesOnlyThose) {
  // The members stand in the order in which the writer emits them, because the final check
  // compares the whole text.
  const std::string json =
      R"({"$type":"client.DeviceAuthorizationAudit","type":"DEVICE_CODE_VERIFIED","clientId":"c","deviceIp":"1.2.3.4"})";
  auto entry = readAs<DeviceAuthorizationAudit, orvane::norix::restcontract::NonLinkable>(json);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->getType(), T::DEVICE_CODE_VERIFIED);
  // Members missing from the text stay absent after the read, which is why writing the entry again
  // does not add them.
  EXPECT_FALSE(entry->getAccountSubject());
  EXPECT_FALSE(entry->getBrowserIp());
  EXPECT_EQ(write(*entry), json);
}

TEST(AuditRecordJson, UnknownKindFailsTheRead) {
  // The concrete record is chosen by $type, although the caller asks only for the base. An unknown
  // constant then fails the whole read instead of leaving the type unset.
  EXPECT_THROW(ObjectMapper::readValue<Ref<NonLinkable>>(
                   R"({"$type":"client.DeviceAuthorizationAudit","type":"NO_SUCH_EVENT"})"),
               JsonReadException);
}

struct OptionsCase {
  const char* name;
  // std::nullopt stands for absent rights, which are accepted only when the first flag is set.
  std::optional<GroupRights> rights;
  bool first;
  bool second;
  std::vector<AuditAccountAction> expected;
};
void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }

class AuditAccountActionOptions : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(AuditAccountActionOptions, FollowTheTable) {
  const OptionsCase& c = GetParam();
  EXPECT_EQ(getOptions(c.rights, c.first, c.second), c.expected);
}

using A = AuditAccountAction;
// With the first flag set, the rights and the second flag no longer matter and the result is
// APPROVE, REMOVE. Otherwise the middle action switches to the opposite right, and the second flag
// replaces REMOVE with CONNECT_NESTED: a manager gets APPROVE, CHANGE_TO_NORMAL, CONNECT_NESTED.
INSTANTIATE_TEST_SUITE_P(
    Table, AuditAccountActionOptions,
    ::testing::Values(
        OptionsCase{"first_manager", GroupRights::MANAGER, true, false, {A::APPROVE, A::REMOVE}},
        OptionsCase{"first_normal_second", GroupRights::NORMAL, true, true, {A::APPROVE, A::REMOVE}},
        OptionsCase{"first_absent_rights", std::nullopt, true, true, {A::APPROVE, A::REMOVE}},
        OptionsCase{"manager", GroupRights::MANAGER, false, false, {A::APPROVE, A::CHANGE_TO_NORMAL, A::REMOVE}},
        OptionsCase{
            "manager_second", GroupRights::MANAGER, false, true, {A::APPROVE, A::CHANGE_TO_NORMAL, A::CONNECT_NESTED}},
        OptionsCase{"normal", GroupRights::NORMAL, false, false, {A::APPROVE, A::CHANGE_TO_MANAGER, A::REMOVE}},
        OptionsCase{
            "normal_second", GroupRights::NORMAL, false, true, {A::APPROVE, A::CHANGE_TO_MANAGER, A::CONNECT_NESTED}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AuditAccountActionOptions, AbsentRightsWithoutTheFirstFlagFailWithoutMessage) {
  try {
    // Without the first flag the rights decide which change to offer, so absent rights leave no
    // valid answer.
    getOptions(std::nullopt, false, true);
    FAIL();
  } catch (const IllegalStateException& e) {
    // The exception carries no message at all, which is different from an empty one.
    EXPECT_FALSE(e.message());
  }
}

TEST(AuditAccountActionOptions, EachCallGivesANewList) {
  auto first = getOptions(GroupRights::MANAGER, false, false);
  // Overwrites the leading APPROVE, so a list shared between calls would give itself away in the
  // next result.
  first[0] = A::REMOVE;
  EXPECT_EQ(getOptions(GroupRights::MANAGER, false, false).front(), A::APPROVE);
}

TEST(AuditActions, ConstantsInDeclarationOrder) {
  // Comparing whole vectors pins the order as well as the membership, so inserting or moving a
  // constant fails here.
  EXPECT_EQ(enumValues<AuditAccountAction>(),
            (std::vector<A>{A::APPROVE, A::ADD_AS_MANAGER, A::ADD_AS_NORMAL, A::CHANGE_TO_MANAGER, A::CHANGE_TO_NORMAL,
                            A::REMOVE, A::CONNECT_NESTED}));
  EXPECT_EQ(enumValues<AuditNestedGroupAction>(),
            (std::vector<AuditNestedGroupAction>{AuditNestedGroupAction::INCLUDE, AuditNestedGroupAction::EXCLUDE,
                                                 AuditNestedGroupAction::MISMATCH}));
}

}  // namespace
