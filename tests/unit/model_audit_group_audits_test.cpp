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
using orvane::norix::marshalling::Text;

// Default-constructed audits and their lines are written to JSON and compared with exact texts,
// which share this fragment for the members that every one of the three records writes even when
// untouched. The other tests set a few members and check what is derived from them: the display
// texts and the new-member flag. The enum tests pin constants and name look-up.
const char* kLinkableEmpty = R"("links":[],"permissions":[],"additionalObjects":{})";

TEST(GroupAuditJson, DefaultsOnlyGoldenWrites) {
  EXPECT_EQ(write(GroupAudit{}), std::string(R"({"$type":"audit.GroupAudit",)") + kLinkableEmpty + "}");
  // The three flags are plain booleans, so they are written even when false, while unset optional
  // members are left out. The comparison is textual, so member order matters too.
  EXPECT_EQ(write(GroupAuditAccount{}), std::string(R"({"$type":"audit.GroupAuditAccount",)") + kLinkableEmpty +
                                            R"(,"accountValid":false,"nested":false,"disconnectedNested":false})");
  EXPECT_EQ(write(NestedGroupAudit{}), std::string(R"({"$type":"audit.NestedGroupAudit",)") + kLinkableEmpty + "}");
}

struct DisplayCase {
  const char* name;
  Text displayName;
  Text username;
  // Absent and empty are different results here: std::nullopt means there is no display text at
  // all.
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

// The username is added in brackets unless it equals the display name exactly, so "Bob" and "bob"
// give "Bob (bob)". An absent display name falls back to the username, but an empty one counts as
// present and gives " (bob)". A missing username next to a display name is shown as the word null.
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
  // With no action set the line is not a new member, and the call must not fail.
  EXPECT_FALSE(line.isNewMember());
  // Going through all constants means an action added later is expected to give false until it is
  // listed in adds.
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
  // The audit gives no display text even with a group name set, unlike the nested group, which
  // returns its name.
  EXPECT_FALSE(audit.toOmschrijving());
}

TEST(GroupAuditEnums, ConstantsAndLookUp) {
  EXPECT_EQ(enumValues<GroupAuditStatus>(),
            (std::vector<GroupAuditStatus>{GroupAuditStatus::NEW, GroupAuditStatus::DRAFT,
                                           GroupAuditStatus::UNDER_REVIEW, GroupAuditStatus::FINAL}));
  EXPECT_EQ(enumValues<AuditRequiredSourceType>().size(), 3u);
  EXPECT_EQ(enumValueOf<AuditRequiredStatus>("OVERDUE"), AuditRequiredStatus::OVERDUE);
  // Look-up is case-sensitive and throws on a miss.
  EXPECT_THROW(enumValueOf<AuditRequiredStatus>("Overdue"), IllegalArgumentException);
}

}  // namespace
