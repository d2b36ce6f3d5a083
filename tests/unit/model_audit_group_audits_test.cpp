// Group audits with their member and nested-group lines.
#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/audit/AuditRequiredSourceType.h"
#include "servicecontract/model/audit/AuditRequiredStatus.h"
#include "servicecontract/model/audit/GroupAudit.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model::audit;
using orvane::norix::commons::IllegalArgumentException;
using orvane::norix::marshalling::enumValueOf;
using orvane::norix::marshalling::enumValues;
using orvane::norix::marshalling::parseDate;
using orvane::norix::marshalling::parseInstant;
using orvane::norix::marshalling::Text;
using orvane::servicecontract::model::group::GroupRights;

const char* kLinkableEmpty = R"("links":[],"permissions":[],"additionalObjects":{})";

TEST(GroupAuditJson, DefaultsOnlyGoldenWrites) {
  EXPECT_EQ(write(GroupAudit{}), std::string(R"({"$type":"audit.GroupAudit",)") + kLinkableEmpty + "}");
  EXPECT_EQ(write(GroupAuditAccount{}), std::string(R"({"$type":"audit.GroupAuditAccount",)") + kLinkableEmpty +
                                            R"(,"accountValid":false,"nested":false,"disconnectedNested":false})");
  EXPECT_EQ(write(NestedGroupAudit{}), std::string(R"({"$type":"audit.NestedGroupAudit",)") + kLinkableEmpty + "}");
}

TEST(GroupAuditJson, PopulatedAuditRoundTripsWithItsLines) {
  auto member = std::make_shared<GroupAuditAccount>();
  member->setLink(selfLink(11, "group/7/audit/3/account/11"));
  member->setAccountUuid("0c1d2e3f-4a5b-4c6d-8e7f-901a2b3c4d5e");
  member->setUsername("bob");
  member->setDisplayName("Bob B");
  member->setLastUsed(parseDate("2026-02-01"));
  member->setLastActive(parseInstant("2026-02-01T08:00:00Z"));
  member->setRights(GroupRights::MANAGER);
  member->setEndDate(parseDate("2026-12-31"));
  member->setAction(AuditAccountAction::CHANGE_TO_NORMAL);
  member->setComment("fine");
  member->setAccountValid(true);
  member->setNested(true);
  auto nested = std::make_shared<NestedGroupAudit>();
  nested->setGroupUuid("1a2b3c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d");
  nested->setName("Dev");
  nested->setAction(AuditNestedGroupAction::MISMATCH);
  GroupAudit audit;
  audit.setLink(selfLink(3, "group/7/audit/3"));
  audit.setCreatedBy("alice");
  audit.setCreatedAt(parseInstant("2026-01-01T00:00:00Z"));
  audit.setSubmittedAt(parseInstant("2026-01-02T00:00:00Z"));
  audit.setGroupName("Ops");
  audit.setStatus(GroupAuditStatus::UNDER_REVIEW);
  audit.setNameOnAudit("Ops audit");
  audit.setAccounts(std::vector<Ref<GroupAuditAccount>>{member});
  audit.setNestedGroups(std::vector<Ref<NestedGroupAudit>>{nested});
  expectRoundTrip(audit);
  auto back = readAs<GroupAudit>(write(audit));
  ASSERT_TRUE(back && back->getAccounts() && back->getAccounts()->size() == 1);
  EXPECT_EQ(back->getAccounts()->front()->getRights(), GroupRights::MANAGER);
}

struct DisplayCase {
  const char* name;
  Text displayName;
  Text username;
  Text expected;
};
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class GroupAuditAccountDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(GroupAuditAccountDisplay, Text) {
  GroupAuditAccount line;
  line.setDisplayName(GetParam().displayName);
  line.setUsername(GetParam().username);
  EXPECT_EQ(line.toOmschrijving(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupAuditAccountDisplay,
                         ::testing::Values(DisplayCase{"same_as_username", "bob", "bob", "bob"},
                                           DisplayCase{"differs_in_case", "Bob", "bob", "Bob (bob)"},
                                           DisplayCase{"no_display_name", std::nullopt, "bob", "bob"},
                                           DisplayCase{"neither", std::nullopt, std::nullopt, std::nullopt},
                                           DisplayCase{"no_username", "Bob", std::nullopt, "Bob (null)"},
                                           DisplayCase{"empty_display_name", "", "bob", " (bob)"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GroupAuditLines, NewMemberOnlyForTheAddActions) {
  GroupAuditAccount line;
  EXPECT_FALSE(line.isNewMember());
  for (AuditAccountAction action : enumValues<AuditAccountAction>()) {
    line.setAction(action);
    bool adds = action == AuditAccountAction::ADD_AS_MANAGER || action == AuditAccountAction::ADD_AS_NORMAL;
    EXPECT_EQ(line.isNewMember(), adds) << orvane::norix::marshalling::enumName(action);
  }
}

TEST(GroupAuditLines, DisplayTextsOfNestedGroupAndAudit) {
  NestedGroupAudit nested;
  EXPECT_FALSE(nested.toOmschrijving());
  nested.setName("Dev");
  EXPECT_EQ(nested.toOmschrijving(), "Dev");
  GroupAudit audit;
  audit.setGroupName("Ops");
  EXPECT_FALSE(audit.toOmschrijving());
}

TEST(GroupAuditEnums, ConstantsAndLookUp) {
  EXPECT_EQ(enumValues<GroupAuditStatus>(),
            (std::vector<GroupAuditStatus>{GroupAuditStatus::NEW, GroupAuditStatus::DRAFT,
                                           GroupAuditStatus::UNDER_REVIEW, GroupAuditStatus::FINAL}));
  EXPECT_EQ(enumValues<AuditRequiredSourceType>().size(), 3u);
  EXPECT_EQ(enumValueOf<AuditRequiredStatus>("OVERDUE"), AuditRequiredStatus::OVERDUE);
  EXPECT_THROW(enumValueOf<AuditRequiredStatus>("Overdue"), IllegalArgumentException);
}

}  // namespace
