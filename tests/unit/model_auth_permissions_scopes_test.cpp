// Effective account permissions, permission scopes and security levels.
#include <array>

#include <gtest/gtest.h>

#include "model_auth_support.h"
#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/auth/EffectiveAccountPermissions.h"
#include "servicecontract/model/auth/PermissionScope.h"
#include "servicecontract/model/auth/SecurityLevel.h"

namespace {

using namespace orvane::servicecontract::model::auth;
using namespace orvane::servicecontract::model::auth::testing;
using orvane::norix::commons::IllegalArgumentException;
using orvane::norix::commons::NullPointerException;
using orvane::norix::marshalling::ObjectMapper;
using orvane::norix::marshalling::Ref;

// The eight members in declaration order.
std::array<bool, 8> flags(const EffectiveAccountPermissions& p) {
  // Puts the flags in one array so that a test can compare them at once. The expected values below
  // rely on these positions, from 0 for enabling an account to 7 for the full audit log.
  return {p.isEnableAccountAllowed(),        p.isDisableAccountAllowed(),
          p.isDisableTwoFactorAllowed(),     p.isUpdateCanRequestGroupsAllowed(),
          p.isUpdateReregistrationAllowed(), p.isDeclineResetRequestsAllowed(),
          p.isViewGroupsAndProfiles(),       p.isViewFullAuditLog()};
}

// A false permission is written out rather than left away, so the receiver sees all eight.
TEST(EffectiveAccountPermissions, DefaultsOnlyWriteHoldsAllEightMembersFalse) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(EffectiveAccountPermissions{}),
            R"({"$type":"auth.EffectiveAccountPermissions","enableAccountAllowed":false,)"
            R"("disableAccountAllowed":false,"disableTwoFactorAllowed":false,"updateCanRequestGroupsAllowed":false,)"
            R"("updateReregistrationAllowed":false,"declineResetRequestsAllowed":false,)"
            R"("viewGroupsAndProfiles":false,"viewFullAuditLog":false})");
}

// A partial text is accepted: a permission that is not mentioned counts as not granted.
TEST(EffectiveAccountPermissions, MembersMissingOnReadingKeepFalse) {
  auto read = ObjectMapper::readValue<Ref<EffectiveAccountPermissions>>(
      R"({"$type":"auth.EffectiveAccountPermissions","viewFullAuditLog":true})");
  EXPECT_EQ(flags(*read), (std::array<bool, 8>{false, false, false, false, false, false, false, true}));
}

// The three inputs in the order of the constructor's arguments, with the result in the positions
// used by flags().
struct FlagCase {
  bool all, disableAndView, twoFactorAndResets;
  std::array<bool, 8> expected;
};

class ThreeFlagConstructor : public ::testing::TestWithParam<FlagCase> {};

TEST_P(ThreeFlagConstructor, SetsMembersFromTheThreeInputs) {
  const FlagCase& c = GetParam();
  EXPECT_EQ(flags(EffectiveAccountPermissions(c.all, c.disableAndView, c.twoFactorAndResets)), c.expected);
}

// The inputs that are set, by name ("none" for none).
std::string flagCaseName(const FlagCase& c) {
  // Each set input adds its name with an underscore in front, and the first underscore is cut off
  // at the end: "_disableAndView_twoFactorAndResets" loses one character. The result must differ
  // per row, because GoogleTest refuses duplicate test names.
  std::string name;
  if (c.all) name += "_all";
  if (c.disableAndView) name += "_disableAndView";
  if (c.twoFactorAndResets) name += "_twoFactorAndResets";
  return name.empty() ? "none" : name.substr(1);
}
void PrintTo(const FlagCase& c, std::ostream* os) { *os << flagCaseName(c); }
// Short names that keep the tables of eight values readable.
constexpr bool T = true, F = false;
// The first input grants everything, whatever the others are. The second grants positions 1, 6 and
// 7, the third 2, 4 and 5, and together they grant the union of these. Positions 0 and 3, enabling
// an account and updating canRequestGroups, come from the first input alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThreeFlagConstructor,
    ::testing::Values(FlagCase{F, F, F, {F, F, F, F, F, F, F, F}}, FlagCase{T, F, F, {T, T, T, T, T, T, T, T}},
                      FlagCase{T, T, T, {T, T, T, T, T, T, T, T}}, FlagCase{F, T, F, {F, T, F, F, F, F, T, T}},
                      FlagCase{F, F, T, {F, F, T, F, T, T, F, F}}, FlagCase{F, T, T, {F, T, T, F, T, T, T, T}}),
    [](const auto& info) { return flagCaseName(info.param); });

// The call takes away the six permissions to change something and leaves the two to view. It
// grants nothing: starting from no permissions, the view flags stay false as well.
TEST(EffectiveAccountPermissions, OwnAccountKeepsOnlyTheViewPermissions) {
  EffectiveAccountPermissions all(true, false, false);
  all.disablePermissionsForOwnAccount();
  EXPECT_EQ(flags(all), (std::array<bool, 8>{F, F, F, F, F, F, T, T}));
  EffectiveAccountPermissions none;
  none.disablePermissionsForOwnAccount();
  EXPECT_EQ(flags(none), (std::array<bool, 8>{}));
}

TEST(PermissionScope, TextFormIsTheLowerCasedNameAndReadsBack) {
  EXPECT_EQ(constantNames<PermissionScope>(),
            "PROFILE,MANAGE_ACCOUNT,PROVISIONING,ACCESS_VAULT,GROUP_ADMIN,GLOBAL_ADMIN,AUDITOR");
  EXPECT_EQ(getScope(PermissionScope::ACCESS_VAULT), "access_vault");
  for (PermissionScope s : orvane::norix::marshalling::enumValues<PermissionScope>()) {
    // Both the lower-case text and the constant's own name lead back to the same scope, because
    // the lookup ignores case.
    EXPECT_EQ(fromScope(getScope(s)), s);
    EXPECT_EQ(fromScope(std::string(orvane::norix::marshalling::enumName(s))), s);
  }
}

struct ScopeCase {
  const char* text;
  std::optional<PermissionScope> expected;  // empty: names no scope
};

class ScopeLookups : public ::testing::TestWithParam<ScopeCase> {};

// The lookups differ only in how they report a text that names no scope: one returns an empty
// result, the other throws.
TEST_P(ScopeLookups, BothLookupsAcceptTheSameTexts) {
  const ScopeCase& c = GetParam();
  EXPECT_EQ(fromScopeIfPresent(std::string(c.text)), c.expected);
  if (c.expected) {
    EXPECT_EQ(fromScope(std::string(c.text)), *c.expected);
  } else {
    EXPECT_THROW(fromScope(std::string(c.text)), IllegalArgumentException);
  }
}

// The text itself, with blanks and hyphens spelt out ("empty" for none).
std::string scopeCaseName(const ScopeCase& c) {
  // GoogleTest allows just letters, digits and underscores in a test name, so other characters
  // become words set off by underscores. "group-admin" gives "group_hyphen_admin" and " profile"
  // gives "blank_profile", without an underscore in front.
  std::string name;
  for (char ch : std::string(c.text)) {
    if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_')
      name += ch;
    else
      name += std::string(name.empty() ? "" : "_") + (ch == ' ' ? "blank" : ch == '-' ? "hyphen" : "other") + "_";
  }
  // Removes the underscore left by a special character at the end: "profile " first becomes
  // "profile_blank_" and then "profile_blank".
  if (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "empty" : name;
}
void PrintTo(const ScopeCase& c, std::ostream* os) { *os << scopeCaseName(c); }
// Case is the one difference that is forgiven. Blanks are not trimmed, a hyphen does not stand for
// an underscore, and a longer text such as "auditors" does not match.
INSTANTIATE_TEST_SUITE_P(Cases, ScopeLookups,
                         ::testing::Values(ScopeCase{"Access_Vault", PermissionScope::ACCESS_VAULT},
                                           ScopeCase{"AUDITOR", PermissionScope::AUDITOR},
                                           ScopeCase{"auditor", PermissionScope::AUDITOR},
                                           ScopeCase{"profile", PermissionScope::PROFILE},
                                           ScopeCase{"group-admin", std::nullopt}, ScopeCase{" profile", std::nullopt},
                                           ScopeCase{"profile ", std::nullopt}, ScopeCase{"auditors", std::nullopt},
                                           ScopeCase{"", std::nullopt}),
                         [](const auto& info) { return scopeCaseName(info.param); });

// The text is upper-cased before the search and the message shows that form, so someone looking
// for the original spelling in a log will not find it.
TEST(PermissionScope, FailedLookupNamesTypeAndUpperCasedText) {
  try {
    fromScope(std::string("group-admin"));
    FAIL() << "lookup succeeded";
  } catch (const IllegalArgumentException& e) {
    std::string msg = e.what();
    EXPECT_NE(msg.find("PermissionScope"), std::string::npos) << msg;
    EXPECT_NE(msg.find("GROUP-ADMIN"), std::string::npos) << msg;
  }
}

// An absent text is told apart from an unknown one: fromScope throws another exception type for
// it, while the lenient lookup gives an empty result in both cases.
TEST(PermissionScope, AbsentText) {
  EXPECT_THROW(fromScope(std::nullopt), NullPointerException);
  EXPECT_EQ(fromScopeIfPresent(std::nullopt), std::nullopt);
}

// The text sent in a request is lower case and cannot be read back with enumValueOf, which accepts
// the exact constant name only.
TEST(SecurityLevel, ConstantsAndRequestText) {
  EXPECT_EQ(constantNames<SecurityLevel>(), "LOW,MEDIUM,HIGH");
  EXPECT_EQ(levelText(SecurityLevel::HIGH), "high");
  EXPECT_THROW(orvane::norix::marshalling::enumValueOf<SecurityLevel>("high"), IllegalArgumentException);
}

}  // namespace
