// The account, its reference form and its validity: JSON form, display text and order.
#include <gtest/gtest.h>

#include "model_auth_support.h"
#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/auth/Account.h"
#include "servicecontract/model/auth/AccountPrimer.h"
#include "servicecontract/model/auth/AccountValidity.h"
#include "servicecontract/model/auth/InternalAccount.h"
#include "servicecontract/model/group/GroupAccount.h"

namespace {

using namespace orvane::servicecontract::model::auth;
using namespace orvane::servicecontract::model::auth::testing;
using orvane::norix::commons::IllegalArgumentException;
using orvane::norix::commons::NullPointerException;
using orvane::norix::marshalling::enumValueOf;
using orvane::norix::marshalling::ObjectMapper;
using orvane::norix::marshalling::Ref;
using orvane::norix::marshalling::Text;
using orvane::norix::marshalling::Uri;
using orvane::norix::restcontract::Link;
using orvane::servicecontract::model::directory::AccountDirectoryPrimer;
using orvane::servicecontract::model::identity::Identity;

// Members without a value leave no key at all, while flags and collections are written even when
// false or empty. The whole text is compared, so the test also fixes the order of the keys.
TEST(AccountRecords, DefaultsOnlyWrites) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(AccountPrimer{}),
            R"({"$type":"auth.AccountPrimer","links":[],"permissions":[],"additionalObjects":{}})");
  // The members shared with the reference form come first (links, permissions, additionalObjects)
  // and those of the full account follow. Unset ones such as validity, username or directory are
  // left out rather than written as null.
  EXPECT_EQ(ObjectMapper::writeValueAsString(Account{}),
            R"({"$type":"auth.Account","links":[],"permissions":[],"additionalObjects":{},"active":false,)"
            R"("reregistrationRequired":false,"validInDirectory":false,"canRequestGroups":false,)"
            R"("tokenPasswordEnabled":false,"orvanePasswordChangeRequired":false,)"
            R"("directoryPasswordChangeRequired":false,"accountPermissions":[]})");
}

// Every member of Account set, including a nested directory and identity with their own "$type".
constexpr const char* kFullAccount =
    R"({"$type":"auth.Account","links":[{"id":12,"rel":"self","href":"https://h/orvane/rest/v1/account/12"}],)"
    R"("permissions":[],"additionalObjects":{},"validity":"VALID",)"
    R"("uuid":"5f0c6f5e-1d7a-4a3e-9d55-0b2b8c1a7e11","username":"ann","displayName":"Ann",)"
    R"("lastActive":"2026-01-05T09:30:00Z","active":true,"reregistrationRequired":false,"validInDirectory":true,)"
    R"("canRequestGroups":true,"tokenPasswordEnabled":false,"orvanePasswordChangeRequired":true,)"
    R"("directoryPasswordChangeRequired":false,"idInDirectory":"cn=ann","email":"ann@example.org",)"
    R"("accountPermissions":[{"full":"group:read","type":"group","operations":["READ"],"instances":[]}],)"
    R"("directoryType":"LDAP","directoryName":"Corp","directoryRotatingPassword":"ALWAYS_ON","locale":"nl_NL",)"
    R"("lastModifiedAt":"2026-01-04T08:00:00.500Z",)"
    R"("directory":{"$type":"directory.AccountDirectoryPrimer","links":[],"permissions":[],"additionalObjects":{},)"
    R"("active":true,"uuid":"0d9a1c1e-0000-4000-8000-000000000001","name":"Corp","type":"LDAP",)"
    R"("accountValiditySupported":true},)"
    R"("twoFactorStatus":"MIXED",)"
    R"("identity":{"$type":"identity.Identity","links":[],"permissions":[],"additionalObjects":{},)"
    R"("displayName":"Ann","givenName":"Ann","familyName":"Smith"}})";

// Reads the text where only the reference form is asked for, so "$type" alone must select the full
// account. The text serves as input and as expected output, so its keys have to stand in the order
// in which the mapper writes them.
TEST(AccountRecords, FullAccountInReferencePlaceKeepsTypeAndAllMembers) {
  auto primer = ObjectMapper::readValue<Ref<AccountPrimer>>(kFullAccount);
  // The cast gives null if the reader built a plain AccountPrimer. The assertion then ends the
  // test before the pointer is used.
  auto account = std::dynamic_pointer_cast<Account>(primer);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->getTwoFactorStatus(), TwoFactorAuthenticationStatus::MIXED);
  EXPECT_EQ(account->getDirectoryRotatingPassword(),
            orvane::servicecontract::model::directory::DirectoryRotatingPassword::ALWAYS_ON);
  ASSERT_TRUE(account->getDirectory());
  EXPECT_EQ(account->getDirectory()->getName(), "Corp");
  ASSERT_TRUE(account->getIdentity());
  EXPECT_EQ(account->getIdentity()->getFamilyName(), "Smith");
  // The size is asserted before front() is called, since front() on an empty list is undefined.
  ASSERT_EQ(account->getAccountPermissions()->size(), 1u);
  EXPECT_EQ(account->getAccountPermissions()->front()->getFull(), "group:read");
  EXPECT_EQ(account->self()->getHref()->str(), "https://h/orvane/rest/v1/account/12");
  // The argument has the static type AccountPrimer, yet the members of the full account must be
  // written too. Instants must come back in the same form: 09:30:00Z stays without a fraction and
  // 08:00:00.500Z keeps its three digits.
  EXPECT_EQ(ObjectMapper::writeValueAsString(*primer), kFullAccount);
}

// Reading is strict: a key the record does not know is an error instead of being skipped, and so
// is a text that names no constant of the enum.
TEST(AccountRecords, UnknownMemberOrConstantFailsTheRead) {
  EXPECT_THROW(ObjectMapper::readValue<Ref<AccountPrimer>>(R"({"$type":"auth.Account","nickname":"x"})"),
               orvane::norix::commons::JsonReadException);
  // A try block is used here instead of EXPECT_THROW because the message itself has to be
  // examined.
  try {
    ObjectMapper::readValue<Ref<AccountPrimer>>(R"({"$type":"auth.Account","validity":"EXPIRED"})");
    // Without this line a read that throws nothing would pass the test unnoticed.
    FAIL() << "read succeeded";
  } catch (const orvane::norix::commons::JsonReadException& e) {
    // The message must tell which member was wrong, as type and member name joined by a dot. It is
    // printed in full when the search fails.
    EXPECT_NE(std::string(e.what()).find("Account.validity"), std::string::npos) << e.what();
  }
}

// The texts can be absent, which is not the same as empty: std::nullopt and "" lead to different
// results in the cases below. The expected text can be absent as well.
struct DisplayCase {
  const char* name;
  Text displayName;
  Text username;
  Text expected;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay in the
// same namespace as the struct. Failures then show the case name instead of raw bytes.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class AccountDisplayText : public ::testing::TestWithParam<DisplayCase> {};

// The same two members give the same text on the reference form, the full account and derived accounts.
TEST_P(AccountDisplayText, SameRuleForEveryAccountRecord) {
  const DisplayCase& c = GetParam();
  AccountPrimer primer;
  Account account;
  InternalAccount internal;
  orvane::servicecontract::model::group::GroupAccount member;
  // The elements of a braced list in a range-based for must all have one type, hence the casts to
  // the base pointer. A further account record joins the test by being added here.
  for (AccountPrimer* a : {&primer, static_cast<AccountPrimer*>(&account), static_cast<AccountPrimer*>(&internal),
                           static_cast<AccountPrimer*>(&member)}) {
    a->setDisplayName(c.displayName);
    a->setUsername(c.username);
    // The call goes through the base pointer, so a derived record that changed the rule would show
    // up here. The type name in the message tells which of the four records failed.
    EXPECT_EQ(a->toOmschrijving(), c.expected) << a->typeInfo().simpleName;
  }
}

// The username stands alone when the display name is absent or exactly equal to it; otherwise the
// text is the display name followed by the username in brackets. Equality is by exact text: "ann2
// " with a trailing blank differs from "ann2" and gives two blanks before the bracket. An absent
// username shows as the word null after a display name, but when both are absent the result is
// absent too.
INSTANTIATE_TEST_SUITE_P(Cases, AccountDisplayText,
                         ::testing::Values(DisplayCase{"no_display_name", std::nullopt, "ann2", "ann2"},
                                           DisplayCase{"display_equals_username", "ann2", "ann2", "ann2"},
                                           DisplayCase{"both_empty", "", "", ""},
                                           DisplayCase{"different", "Ann", "ann2", "Ann (ann2)"},
                                           DisplayCase{"case_differs", "ANN2", "ann2", "ANN2 (ann2)"},
                                           DisplayCase{"trailing_blank_differs", "ann2 ", "ann2", "ann2  (ann2)"},
                                           DisplayCase{"no_username", "Ann", std::nullopt, "Ann (null)"},
                                           DisplayCase{"empty_display_name", "", "ann2", " (ann2)"},
                                           DisplayCase{"neither", std::nullopt, std::nullopt, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// The id goes into the self link and its address. Tests that need two different accounts with one
// name must pass different ids, because the default gives each account the same link.
Account accountNamed(const char* displayName, std::int64_t id = 1) {
  Account a;
  a.setDisplayName(displayName);
  a.setLink(Link::self(id, Uri::parse("https://h/orvane/rest/v1/account/" + std::to_string(id))));
  return a;
}

// Reduces a comparison result to -1, 0 or 1, so the tests depend on its sign and not on its size.
// For -7 this is 0 - 1 = -1.
int sign(int v) { return (v > 0) - (v < 0); }

struct OrderCase {
  const char* name;
  const char* left;
  const char* right;
  int expected;  // sign of left.compareTo(right)
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class AccountOrder : public ::testing::TestWithParam<OrderCase> {};

// Each pair is compared in both directions, and swapping the sides must reverse the sign. The ids
// differ in every case, so "equal_names" also shows that the link has no part in the order.
TEST_P(AccountOrder, ComparesDisplayNamesAsUtf16CodeUnits) {
  const OrderCase& c = GetParam();
  Account left = accountNamed(c.left, 1), right = accountNamed(c.right, 2);
  EXPECT_EQ(sign(left.compareTo(right)), c.expected);
  EXPECT_EQ(sign(right.compareTo(left)), -c.expected);
}

// The order follows code values, without regard to language or case. "Zed" precedes "anna" because
// Z is 0x5A and a is 0x61, and U+00E9 follows z, which is 0x7A. A name that is the beginning of
// another comes first, so the empty name precedes "a".
INSTANTIATE_TEST_SUITE_P(
    Cases, AccountOrder,
    ::testing::Values(OrderCase{"bob_after_anna", "Bob", "Anna", 1}, OrderCase{"upper_before_lower", "Zed", "anna", -1},
                      OrderCase{"prefix_first", "Ann", "Anna", -1}, OrderCase{"equal_names", "Anna", "Anna", 0},
                      OrderCase{"empty_first", "", "a", -1},
                      OrderCase{"accented_after_ascii", "\xC3\xA9mile", "zoe", 1},  // U+00E9
                      // U+1F600 is the surrogate pair D83D DE00, which sorts before U+FF5E in UTF-16 although
                      // its UTF-8 bytes sort after.
                      OrderCase{"supplementary_before_fullwidth", "\xF0\x9F\x98\x80", "\xEF\xBD\x9E", -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Order looks at the display name and equality at the self link, so neither result can be derived
// from the other. A sorted set ordered by compareTo would take the two accounts named "Anna" for
// one and the same.
TEST(AccountOrder, NotConsistentWithEquality) {
  Account first = accountNamed("Anna", 1), second = accountNamed("Anna", 2);
  EXPECT_EQ(first.compareTo(second), 0);
  EXPECT_FALSE(first.equals(second));
  // The opposite case: the same link as the first account under another name, so the two are equal
  // although the comparison is not zero.
  Account renamed = accountNamed("Bea", 1);
  EXPECT_TRUE(first.equals(renamed));
  EXPECT_NE(first.compareTo(renamed), 0);
}

// The internal account gets no link, so comparing needs nothing but the display names. "Ann" is
// the beginning of "Anna", which makes the result negative.
TEST(AccountOrder, DerivedAccountComparesLikeAnyAccount) {
  InternalAccount internal;
  internal.setDisplayName("Anna");
  EXPECT_LT(accountNamed("Ann").compareTo(internal), 0);
}

// There is no fallback position for a missing name: the comparison throws whichever side lacks it.
// Callers that sort accounts must make sure that each one has a display name.
TEST(AccountOrder, AbsentDisplayNameOrAccountFails) {
  Account named = accountNamed("Anna"), unnamed;
  EXPECT_THROW(named.compareTo(unnamed), NullPointerException);
  EXPECT_THROW(unnamed.compareTo(named), NullPointerException);
  EXPECT_THROW(named.compareTo(static_cast<const Account*>(nullptr)), NullPointerException);
}

TEST(AccountValidity, OnlyValidAndNotApplicableAreValid) {
  // Fixes the names and their declaration order, so adding, renaming or moving a constant has to
  // be reflected here.
  EXPECT_EQ(constantNames<AccountValidity>(),
            "VALID,NOT_APPLICABLE,REREGISTRATION_REQUIRED,DISABLED,DIRECTORY_DISABLED,INVALID_IN_DIRECTORY");
  std::string valid;
  // Walks through all constants instead of naming the valid ones, so that a new constant counted
  // as valid makes the test fail.
  for (AccountValidity v : orvane::norix::marshalling::enumValues<AccountValidity>())
    if (isValid(v)) valid += std::string(orvane::norix::marshalling::enumName(v)) + ",";
  EXPECT_EQ(valid, "VALID,NOT_APPLICABLE,");
  EXPECT_EQ(enumValueOf<AccountValidity>("DISABLED"), AccountValidity::DISABLED);
  // The lookup by constant name is case-sensitive, so "valid" does not find VALID.
  EXPECT_THROW(enumValueOf<AccountValidity>("valid"), IllegalArgumentException);
}

}  // namespace
