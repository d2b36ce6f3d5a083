// Group memberships from either side, with their reference constructors and the manager test.
#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/auth/Account.h"
#include "servicecontract/model/group/AccountGroup.h"
#include "servicecontract/model/group/Group.h"
#include "servicecontract/model/group/GroupAccount.h"
#include "servicecontract/model/group/GroupAccountNesting.h"
#include "servicecontract/model/group/GroupAccountStatus.h"
#include "servicecontract/model/group/GroupRequestStatus.h"
#include "servicecontract/model/group/GroupVisibility.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::group;
using orvane::norix::commons::IllegalArgumentException;
using orvane::norix::commons::NullPointerException;
using orvane::norix::marshalling::parseDate;
using orvane::norix::marshalling::parseInstant;

// Checks the records that tie accounts to groups: AccountGroup, which is read in the place of a
// group, and GroupAccount, which is read in the place of an account. The tests follow them through
// default JSON, polymorphic reads and the constructors that copy a reference from an existing
// group or account. A parameterised suite then covers the rule for a manager without an end date,
// and the last test fixes the order of the enumeration constants.
const std::string kLinkableEmpty = R"("links":[],"permissions":[],"additionalObjects":{})";

TEST(GroupMembershipJson, DefaultsOnlyGoldenWrites) {
  EXPECT_EQ(write(AccountGroup{}),
            R"({"$type":"group.AccountGroup",)" + kLinkableEmpty + R"(,"admin":false,"visibleForProvisioning":true})");
  EXPECT_EQ(write(GroupAccount{}), R"({"$type":"group.GroupAccount",)" + kLinkableEmpty +
                                       R"(,"visibleForProvisioning":true,"nested":false,"disconnectedNested":false})");
  // Nesting and status do not carry the links, permissions and additionalObjects block. The status
  // writes nothing but its type, since it has no member with a default.
  EXPECT_EQ(write(GroupAccountNesting{}), R"({"$type":"group.GroupAccountNesting","connected":false})");
  EXPECT_EQ(write(GroupAccountStatus{}), R"({"$type":"group.GroupAccountStatus"})");
}

// Absent and false must stay apart: a missing key reads as true in both memberships, while an
// explicit false is kept. In GroupAccountStatus the same member is optional, so a missing key
// stays absent instead of becoming true. That record is read through NonLinkable, as it is no
// Linkable.
TEST(GroupMembershipJson, VisibleForProvisioningDefaultsToTrueOnRead) {
  EXPECT_TRUE(readAs<AccountGroup>(R"({"$type":"group.AccountGroup"})")->isVisibleForProvisioning());
  EXPECT_FALSE(readAs<AccountGroup>(R"({"$type":"group.AccountGroup","visibleForProvisioning":false})")
                   ->isVisibleForProvisioning());
  EXPECT_TRUE(readAs<GroupAccount>(R"({"$type":"group.GroupAccount"})")->isVisibleForProvisioning());
  auto status = readAs<GroupAccountStatus, NonLinkable>(R"({"$type":"group.GroupAccountStatus"})");
  EXPECT_FALSE(status->getVisibleForProvisioning().has_value());
}

// The static type of the read is only the base. The $type value picks the class that is built, and
// the dynamic cast proves that the membership was not cut down to a plain primer.
TEST(GroupMembershipJson, MembershipsStandInTheirBasePlaces) {
  auto asGroup = orvane::norix::marshalling::ObjectMapper::readValue<Ref<GroupPrimer>>(
      R"({"$type":"group.AccountGroup","name":"Ops","rights":"MANAGER"})");
  EXPECT_TRUE(std::dynamic_pointer_cast<AccountGroup>(asGroup));
  auto asAccount = orvane::norix::marshalling::ObjectMapper::readValue<Ref<auth::AccountPrimer>>(
      R"({"$type":"group.GroupAccount","username":"jan"})");
  EXPECT_TRUE(std::dynamic_pointer_cast<GroupAccount>(asAccount));
}

// The source also has a uuid and admin set to true. Neither may reach the copy, so the expected
// text has no uuid and shows admin at its default of false.
TEST(AccountGroupReference, FromAGroupTakesSelfLinkAndNameOnly) {
  Group g;
  g.setLink(selfLink(7, "group/7"));
  g.setUuid("1f2e3d4c-5b6a-4978-8695-a4b3c2d1e0f9");
  g.setName("Ops");
  g.setAdmin(true);
  AccountGroup m(&g);
  EXPECT_EQ(write(m), R"({"$type":"group.AccountGroup","links":[{"id":7,"rel":"self",)"
                      R"("href":"https://orvane.example/orvane/rest/v1/group/7"}],"permissions":[],)"
                      R"("additionalObjects":{},"admin":false,"name":"Ops","visibleForProvisioning":true})");
}

TEST(GroupAccountReference, FromAnAccountTakesSelfLinkAndUsernameOnly) {
  auth::Account a;
  a.setLink(selfLink(11, "account/11"));
  a.setUuid("u");
  a.setUsername("jan");
  a.setDisplayName("Jan");
  GroupAccount m(&a);
  // The self link is compared as a whole, while the uuid and display name set on the source must
  // be absent. Members that belong to the membership itself keep their defaults: visible for
  // provisioning, and no rights.
  EXPECT_EQ(m.self(), a.self());
  EXPECT_EQ(m.getUsername(), "jan");
  EXPECT_FALSE(m.getUuid().has_value());
  EXPECT_FALSE(m.getDisplayName().has_value());
  EXPECT_TRUE(m.isVisibleForProvisioning());
  EXPECT_FALSE(m.getRights().has_value());
}

// The two failures have different exception types: a source without a self link is an illegal
// argument, a null source a null pointer. The casts give the null the pointer type that the
// reference constructor takes.
TEST(MembershipReference, SourceMustExistAndCarryASelfLink) {
  Group noSelf;
  auth::Account noSelfAccount;
  EXPECT_THROW(AccountGroup{&noSelf}, IllegalArgumentException);
  EXPECT_THROW(GroupAccount{&noSelfAccount}, IllegalArgumentException);
  EXPECT_THROW(AccountGroup{static_cast<const GroupPrimer*>(nullptr)}, NullPointerException);
  EXPECT_THROW(GroupAccount{static_cast<const auth::AccountPrimer*>(nullptr)}, NullPointerException);
}

// An absent endDate means that the setter is not called at all, so the membership keeps the state
// it has after construction. A given one is text that parseDate turns into a date inside the test.
struct ManagerCase {
  const char* name;
  std::optional<GroupRights> rights;
  std::optional<const char*> endDate;
  bool expected;
};
void PrintTo(const ManagerCase& c, std::ostream* os) { *os << c.name; }

class GroupAccountManager : public ::testing::TestWithParam<ManagerCase> {};

// The result is true only for MANAGER rights with no end date. MANAGER with an end date gives
// false whatever the date is compared with today, because its mere presence decides; absent rights
// count as not a manager.
TEST_P(GroupAccountManager, WithoutEndDate) {
  const auto& c = GetParam();
  GroupAccount m;
  m.setRights(c.rights);
  if (c.endDate) m.setEndDate(parseDate(*c.endDate));
  EXPECT_EQ(m.isManagerWithoutEndDate(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupAccountManager,
                         ::testing::Values(ManagerCase{"manager", GroupRights::MANAGER, std::nullopt, true},
                                           ManagerCase{"manager_with_end", GroupRights::MANAGER, "2026-01-01", false},
                                           ManagerCase{"normal", GroupRights::NORMAL, std::nullopt, false},
                                           ManagerCase{"normal_with_end", GroupRights::NORMAL, "2026-01-01", false},
                                           ManagerCase{"no_rights", std::nullopt, std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Vector equality checks both order and number, so adding, removing or moving a constant fails
// here.
TEST(GroupMembershipEnumerations, ConstantsInOrder) {
  using orvane::norix::marshalling::enumValues;
  EXPECT_EQ(enumValues<GroupRights>(), (std::vector{GroupRights::MANAGER, GroupRights::NORMAL}));
  EXPECT_EQ(enumValues<GroupVisibility>(),
            (std::vector{GroupVisibility::ALL, GroupVisibility::PUBLIC, GroupVisibility::PUBLIC_OR_MEMBER}));
  EXPECT_EQ(enumValues<GroupRequestStatus>(),
            (std::vector{GroupRequestStatus::MEMBER, GroupRequestStatus::REQUEST_OPEN, GroupRequestStatus::AVAILABLE}));
}

}  // namespace
