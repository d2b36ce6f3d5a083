// Groups, their reference form, audit configuration and classifications.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model_core_test_support.h"
#include "servicecontract/model/group/Group.h"
#include "servicecontract/model/group/GroupClassification.h"
#include "servicecontract/model/group/GroupClassificationInfo.h"
#include "servicecontract/model/group/GroupClassificationUpdate.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::group;
using orvane::norix::commons::IllegalArgumentException;
using orvane::norix::commons::NullPointerException;
using orvane::norix::marshalling::Month;
using orvane::norix::marshalling::OrderedSet;
using orvane::servicecontract::model::request::AuthorizingGroupType;

// Covers the group record, its reference form GroupPrimer, the audit configuration and the
// classification records. Exact strings fix what default objects write, and short documents show
// which defaults survive a read with missing members. populatedGroup supplies one filled group,
// which is used for the polymorphic round trip, the display name and the reference constructor.
// The remaining tests fix what a read refuses, how sets treat repeated elements, and the order of
// the enumeration constants.
const char* kLinkableEmpty = R"("links":[],"permissions":[],"additionalObjects":{})";

TEST(GroupJson, DefaultsOnlyGoldenWrites) {
  // The shared block is a plain char pointer here, so the left side is wrapped in std::string
  // first. Adding a literal to a char pointer would not compile.
  EXPECT_EQ(write(GroupPrimer{}),
            std::string(R"({"$type":"group.GroupPrimer",)") + kLinkableEmpty + R"(,"admin":false})");
  EXPECT_EQ(write(GroupAuditConfig{}),
            std::string(R"({"$type":"group.GroupAuditConfig",)") + kLinkableEmpty + R"(,"months":[]})");
  // A new group already owns an audit configuration, written as a nested object with its own type
  // and an empty month list. The authorizing group types are left out, because that set is absent
  // and not empty.
  EXPECT_EQ(
      write(Group{}),
      std::string(R"({"$type":"group.Group",)") + kLinkableEmpty +
          R"(,"admin":false,"applicationAdministration":false,"profileAdministration":false,)"
          R"("singleManaged":false,"auditRequested":false,"rotatingPasswordRequired":false,)"
          R"("extendedAccess":"NOT_ALLOWED","recordTrail":false,"auditConfig":{"$type":"group.GroupAuditConfig",)" +
          kLinkableEmpty +
          R"(,"months":[]},"privateGroup":false,"hideAuditTrail":false,"vaultRequiresActivation":false,)"
          R"("vaultRecovery":"FULL"})");
  EXPECT_EQ(write(GroupClassificationPrimer{}),
            std::string(R"({"$type":"group.GroupClassificationPrimer",)") + kLinkableEmpty + "}");
  // minimumNrManagers is the one number here that does not start at 0. requiredMonths starts as an
  // empty set, so it is written as an empty array and not skipped.
  EXPECT_EQ(write(GroupClassification{}),
            std::string(R"({"$type":"group.GroupClassification",)") + kLinkableEmpty +
                R"(,"defaultClassification":false,"maximumAuditInterval":0,"requiredMonths":[],)"
                R"("recordTrailRequired":false,"rotatingPasswordRequired":false,)"
                R"("authorizingGroupProvisioningRequired":false,"authorizingGroupMembershipRequired":false,)"
                R"("authorizingGroupDelegationRequired":false,"authorizingGroupAuditingRequired":false,)"
                R"("vaultRequiresActivation":false,"minimumNrManagers":1})");
  // The info and update records have no links block; the count is written even when it is 0, while
  // an unset classification leaves no key.
  EXPECT_EQ(write(GroupClassificationInfo{}), R"({"$type":"group.GroupClassificationInfo","nrGroups":0})");
  EXPECT_EQ(write(GroupClassificationUpdate{}), R"({"$type":"group.GroupClassificationUpdate"})");
}

// Serves as the organizational unit of both a group and a classification.
Ref<organization::OrganizationalUnitPrimer> unit() {
  auto ou = std::make_shared<organization::OrganizationalUnitPrimer>();
  ou->setLink(selfLink(2, "organizationalunit/2"));
  ou->setUuid("9a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");
  ou->setName("Finance");
  return ou;
}

// Sets values that differ from the defaults, such as admin, recordTrail and vaultRecovery, so a
// copy that took too much or a read that lost a member can be noticed. Callers get a new object
// each time and may change it.
Ref<Group> populatedGroup() {
  auto g = std::make_shared<Group>();
  g->setLink(selfLink(7, "group/7"));
  g->setAdmin(true);
  g->setUuid("1f2e3d4c-5b6a-4978-8695-a4b3c2d1e0f9");
  g->setName("Ops");
  g->setOrganizationalUnit(unit());
  g->setApplicationAdministration(true);
  g->setRecordTrail(true);
  g->setExtendedAccess(GroupExtendedAccess::TWO_WEEKS_NO_CONFIRM);
  // This primer has a name but no self link, which is enough for a member. The link is demanded
  // only when a primer is constructed from another object. The same instance is used again below
  // as the parent group.
  auto authorizing = std::make_shared<GroupPrimer>();
  authorizing->setName("Approvers");
  g->setAuthorizingGroupProvisioning(authorizing);
  g->setAuthorizingGroupTypes(
      OrderedSet<AuthorizingGroupType>{AuthorizingGroupType::PROVISIONING, AuthorizingGroupType::AUDITING});
  auto classification = std::make_shared<GroupClassification>();  // a full record in a reference place
  classification->setName("High");
  classification->setRequiredMonths(OrderedSet<Month>{Month::MARCH, Month::SEPTEMBER});
  g->setClassification(classification);
  g->setDescription("operations");
  // The months go straight into the configuration that the group made for itself, which works
  // because a new group has one.
  g->getAuditConfig()->setMonths(OrderedSet<Month>{Month::JANUARY});
  g->setVaultRecovery(VaultRecoveryAvailability::RECOVERY_KEY_ONLY);
  g->setNestedUnder(authorizing);
  return g;
}

// The group is written as a Group but read as a GroupPrimer reference. The $type in the text has
// to restore the full class, both for the group and for the classification inside it, whose getter
// also returns the reference form.
TEST(GroupJson, FullGroupInReferencePlaceKeepsItsTypeAndMembers) {
  auto back = orvane::norix::marshalling::ObjectMapper::readValue<Ref<GroupPrimer>>(write(*populatedGroup()));
  auto full = std::dynamic_pointer_cast<Group>(back);
  ASSERT_TRUE(full);
  EXPECT_TRUE(std::dynamic_pointer_cast<GroupClassification>(full->getClassification()));
  EXPECT_EQ(full->getDescription(), "operations");
}

// Covers the absent keys of a read: enumerations fall back to their defaults, the audit
// configuration is still there with an empty set, and the authorizing group types stay without a
// value. Code that uses that set has to check for a value first.
TEST(GroupJson, MissingMembersKeepDefaults) {
  auto g = readAs<Group>(R"({"$type":"group.Group","name":"g"})");
  EXPECT_EQ(g->getExtendedAccess(), GroupExtendedAccess::NOT_ALLOWED);
  EXPECT_EQ(g->getVaultRecovery(), VaultRecoveryAvailability::FULL);
  ASSERT_TRUE(g->getAuditConfig());
  EXPECT_TRUE(g->getAuditConfig()->getMonths()->empty());
  EXPECT_FALSE(g->getAuthorizingGroupTypes().has_value());
}

// NOVEMBER, FEBRUARY, NOVEMBER becomes a set of two. The repeated month is dropped silently and
// does not fail the read.
TEST(GroupJson, SetsTakeAnyOrderAndHoldEachElementOnce) {
  auto g =
      readAs<Group>(R"({"$type":"group.Group","authorizingGroupTypes":["PROVISIONING"],)"
                    R"("auditConfig":{"$type":"group.GroupAuditConfig","months":["NOVEMBER","FEBRUARY","NOVEMBER"]}})");
  EXPECT_EQ(g->getAuthorizingGroupTypes(), (OrderedSet<AuthorizingGroupType>{AuthorizingGroupType::PROVISIONING}));
  const auto& months = *g->getAuditConfig()->getMonths();
  EXPECT_EQ(months.size(), 2u);
  EXPECT_TRUE(months.contains(Month::FEBRUARY));
  EXPECT_TRUE(months.contains(Month::NOVEMBER));
}

// Reading is strict at each of the levels tried: an unknown key in the group, an unknown constant
// in its set, and an unknown constant in the nested audit configuration. A new member or constant
// therefore has to be known to the reader before a sender uses it.
TEST(GroupJson, UnknownMemberOrConstantFailsTheRead) {
  using orvane::norix::commons::JsonReadException;
  EXPECT_THROW(readAs<Group>(R"({"$type":"group.Group","colour":"RED"})"), JsonReadException);
  EXPECT_THROW(readAs<Group>(R"({"$type":"group.Group","authorizingGroupTypes":["BOGUS"]})"), JsonReadException);
  EXPECT_THROW(
      readAs<Group>(R"({"$type":"group.Group","auditConfig":{"$type":"group.GroupAuditConfig","months":["SMARCH"]}})"),
      JsonReadException);
}

TEST(GroupClassificationJson, MissingMembersKeepDefaults) {
  auto c = readAs<GroupClassification>(R"({"$type":"group.GroupClassification","name":"c"})");
  EXPECT_EQ(c->getMinimumNrManagers(), 1);
  EXPECT_EQ(c->getMaximumAuditInterval(), 0);
  // The ASSERT guards the dereference below: the set must be present, and then empty.
  ASSERT_TRUE(c->getRequiredMonths().has_value());
  EXPECT_TRUE(c->getRequiredMonths()->empty());
}

// Setter and JSON key are both spelled classificaton. The exact text holds that key in place, so
// respelling it would change what is written and fail here.
TEST(GroupClassificationJson, UpdateKeepsTheContractsMemberName) {
  GroupClassificationUpdate u;
  auto c = std::make_shared<GroupClassificationPrimer>();
  c->setName("High");
  u.setClassificaton(c);
  EXPECT_EQ(write(u), std::string(R"({"$type":"group.GroupClassificationUpdate","classificaton":)"
                                  R"({"$type":"group.GroupClassificationPrimer",)") +
                          kLinkableEmpty + R"(,"name":"High"}})");
}

// A group without a name has an absent display text, not an empty one or the word null.
TEST(GroupDisplay, NameOfEveryGroupForm) {
  auto g = populatedGroup();
  EXPECT_EQ(g->toOmschrijving(), "Ops");
  EXPECT_FALSE(Group{}.toOmschrijving().has_value());
  GroupClassification c;
  c.setName("High");
  EXPECT_EQ(c.toOmschrijving(), "High");
}

TEST(GroupPrimerReference, TakesSelfLinkAndNameOnly) {
  auto g = populatedGroup();
  // An extra object is added to the source to show that the copy starts with an empty
  // additionalObjects. The source also has admin set to true, a uuid and a unit; the expected text
  // has admin false and neither of the other two.
  g->getAdditionalObjects()->put("x", orvane::norix::marshalling::AnyValue(orvane::norix::marshalling::Json(1)));
  GroupPrimer copy(g.get());
  EXPECT_EQ(write(copy), std::string(R"({"$type":"group.GroupPrimer","links":[{"id":7,"rel":"self",)"
                                     R"("href":"https://orvane.example/orvane/rest/v1/group/7"}],"permissions":[],)"
                                     R"("additionalObjects":{},"admin":false,"name":"Ops"})"));
}

// The unit and the uuid are set on the source only to prove that they stay behind. Passing the
// full classification works because the constructor takes the reference form it derives from.
TEST(GroupPrimerReference, ClassificationTakesSelfLinkAndName) {
  GroupClassification c;
  c.setLink(selfLink(4, "groupclassification/4"));
  c.setUuid("u");
  c.setName("High");
  c.setOrganizationalUnit(unit());
  GroupClassificationPrimer copy(&c);
  EXPECT_EQ(copy.self(), c.self());
  EXPECT_EQ(copy.getName(), "High");
  EXPECT_FALSE(copy.getUuid().has_value());
  EXPECT_FALSE(copy.getOrganizationalUnit());
}

// A name alone does not make a usable source. Without a self link the constructor throws, and a
// null source gives the other exception type, the same split as for the memberships.
TEST(GroupPrimerReference, SourceMustExistAndCarryASelfLink) {
  Group withoutSelf;
  withoutSelf.setName("x");
  EXPECT_THROW(GroupPrimer{&withoutSelf}, IllegalArgumentException);
  EXPECT_THROW(GroupPrimer{static_cast<const GroupPrimer*>(nullptr)}, NullPointerException);
  GroupClassificationPrimer noSelf;
  EXPECT_THROW(GroupClassificationPrimer{&noSelf}, IllegalArgumentException);
}

TEST(GroupEnumerations, ConstantsInOrder) {
  using orvane::norix::marshalling::enumValues;
  EXPECT_EQ(enumValues<GroupExtendedAccess>(),
            (std::vector{GroupExtendedAccess::NOT_ALLOWED, GroupExtendedAccess::ONE_WEEK,
                         GroupExtendedAccess::TWO_WEEKS, GroupExtendedAccess::TWO_WEEKS_NO_CONFIRM}));
  EXPECT_EQ(enumValues<VaultRecoveryAvailability>(),
            (std::vector{VaultRecoveryAvailability::NONE, VaultRecoveryAvailability::RECOVERY_KEY_ONLY,
                         VaultRecoveryAvailability::FULL}));
  EXPECT_EQ(enumValues<AuthorizingGroupType>(),
            (std::vector{AuthorizingGroupType::PROVISIONING, AuthorizingGroupType::MEMBERSHIP,
                         AuthorizingGroupType::DELEGATION, AuthorizingGroupType::AUDITING}));
  // Lookup by name is case-sensitive, so "one_week" does not find ONE_WEEK. The direct lookup
  // throws IllegalArgumentException, whereas a bad constant inside a document surfaces as
  // JsonReadException.
  EXPECT_THROW(orvane::norix::marshalling::enumValueOf<GroupExtendedAccess>("one_week"), IllegalArgumentException);
}

}  // namespace
