// The text form of OAuth 2.0 answers in messages and traces, with the credential members masked.
#include <optional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/rest/TokenAnswer.h"
#include "norix/marshalling/ObjectMapper.h"

namespace orvane::cli::rest {
namespace {

using norix::marshalling::ObjectMapper;

// Runs the text form of token answers and their typed readers over tables of JSON documents. Each
// row carries its own name, the JSON and the expected outcome, and the parameterised tests parse
// the JSON and compare. The text rows fix how values are written, in which order, and which
// members are masked at any depth. The read rows fix which values count as usable and that reading
// leaves the members as parsed. The last test fixes the limits a credential must keep and which
// breach is reported first.
struct TextCase {
  const char* name;
  const char* json;
  const char* text;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the row's name; without
// it a failure would show the struct as raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TokenAnswerTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TokenAnswerTextTest, WritesTheAnswerInOrderWithSecretsMasked) {
  // The row with zeta before alpha can pass only if parsing keeps the received order; nlohmann's
  // default object type would sort the keys.
  EXPECT_EQ(tokenAnswerText(ObjectMapper::parse(GetParam().json)), GetParam().text);
}

// GoogleTest builds each test's name from what the closing lambda returns, so the row names must
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, TokenAnswerTextTest,
    ::testing::Values(
        TextCase{"Empty", R"({})", "{}"},
        TextCase{"ErrorOnly", R"({"error":"invalid_client"})", "{error=invalid_client}"},
        TextCase{"ErrorWithDescription", R"({"error":"invalid_grant","error_description":"Token is not active"})",
                 "{error=invalid_grant, error_description=Token is not active}"},
        // Members stay in the order received, not sorted.
        TextCase{"MembersInTheOrderReceived", R"({"zeta":1,"alpha":2.5,"mid":true,"off":false,"none":null})",
                 "{zeta=1, alpha=2.5, mid=true, off=false, none=null}"},
        TextCase{"ListsAndObjects", R"({"list":["a",1,[true]],"nested":{"b":"x","a":{}}})",
                 "{list=[a, 1, [true]], nested={b=x, a={}}}"},
        TextCase{"CredentialsMasked",
                 R"({"access_token":"at-1","token_type":"Bearer","refresh_token":"rt-1","id_token":"eyJ",)"
                 R"("vaultSession":"vs-1","expires_in":3600})",
                 "{access_token=***, token_type=Bearer, refresh_token=***, id_token=***, vaultSession=***, "
                 "expires_in=3600}"},
        // A credential member is masked wherever it stands, whatever its value.
        TextCase{"NestedCredentialsMasked", R"({"error":"x","details":{"access_token":{"a":1},"vaultSession":null}})",
                 "{error=x, details={access_token=***, vaultSession=***}}"}),
    [](const auto& info) { return std::string(info.param.name); });

// A member that holds null is present and reads as the text "null", which tells it apart from a
// missing one, where the result is nullopt. A number comes back as text as well.
TEST(TokenAnswerMembers, MemberTextGivesTheValueTextOrNothing) {
  TokenAnswer answer(ObjectMapper::parse(R"({"error":"slow_down","interval":10,"none":null})"));
  EXPECT_TRUE(answer.has("none"));
  EXPECT_FALSE(answer.has("access_token"));
  EXPECT_EQ(answer.memberText("error"), "slow_down");
  EXPECT_EQ(answer.memberText("interval"), "10");
  EXPECT_EQ(answer.memberText("none"), "null");
  EXPECT_EQ(answer.memberText("missing"), std::nullopt);
}

// What a token answer reads of its members; the answer itself stays as received.
struct ReadCase {
  const char* name;
  const char* json;
  // Empty when the member is missing or is no string, as with the number 5.
  std::optional<std::string> accessToken;
  // Whole seconds; empty when expires_in is missing, is text or amounts to less than one second.
  std::optional<std::int64_t> lifetime;
  bool isError;
  // The member's text form, not just a string value, so a JSON null gives "null".
  std::optional<std::string> error;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class TokenAnswerReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TokenAnswerReadTest, ReadsTheMembersTheClientUses) {
  const auto& c = GetParam();
  auto members = ObjectMapper::parse(c.json);
  TokenAnswer answer(members);
  EXPECT_EQ(answer.accessToken(), c.accessToken);
  // Unwrapped to a plain count so that it compares with the optional integer of the row.
  std::optional<std::int64_t> lifetime;
  if (answer.lifetime()) lifetime = answer.lifetime()->count();
  EXPECT_EQ(lifetime, c.lifetime);
  EXPECT_EQ(answer.isError(), c.isError);
  EXPECT_EQ(answer.error(), c.error);
  // Rounding and capping must not write back: with 90.9 received the lifetime reads 90, but the
  // member is still 90.9.
  EXPECT_EQ(answer.members(), members);
  EXPECT_EQ(answer.text(), tokenAnswerText(members));
}

// Taken from the class, so the expected cap follows a change there. The row that needs it sends
// 1e300, far more than a 64-bit integer holds, so the value must be capped before it is converted.
constexpr std::int64_t kLongest = TokenAnswer::LONGEST_LIFETIME.count();

// An error member does not hide the token: NullError still reads "a" while isError is true. A
// lifetime of 0.5 gives no lifetime rather than zero.
INSTANTIATE_TEST_SUITE_P(
    Answers, TokenAnswerReadTest,
    ::testing::Values(
        ReadCase{"Token", R"({"access_token":"at-1","expires_in":60})", "at-1", 60, false, std::nullopt},
        ReadCase{"FractionRoundsDown", R"({"access_token":"at-1","expires_in":90.9})", "at-1", 90, false, std::nullopt},
        ReadCase{"TokenThatIsNoText", R"({"access_token":5,"expires_in":60})", std::nullopt, 60, false, std::nullopt},
        ReadCase{"LifetimeAsText", R"({"access_token":"a","expires_in":"60"})", "a", std::nullopt, false, std::nullopt},
        ReadCase{"LifetimeUnderASecond", R"({"access_token":"a","expires_in":0.5})", "a", std::nullopt, false,
                 std::nullopt},
        ReadCase{"HugeLifetimeCapped", R"({"access_token":"a","expires_in":1e300})", "a", kLongest, false,
                 std::nullopt},
        ReadCase{"Error", R"({"error":"invalid_grant","error_description":"gone"})", std::nullopt, std::nullopt, true,
                 "invalid_grant"},
        // Any "error" member makes an error answer, whatever its value.
        ReadCase{"NullError", R"({"access_token":"a","error":null})", "a", std::nullopt, true, "null"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TokenAnswerCredentials, FirstCredentialThatMayNotBeTakenIsNamed) {
  // Exactly as long as allowed and so still accepted; the second check appends one more x to go
  // over.
  const std::string longest(TokenAnswer::MAX_CREDENTIAL_LENGTH, 'x');
  auto fault = [](const std::string& json) -> std::string {
    auto found = TokenAnswer(ObjectMapper::parse(json)).invalidCredential();
    return found ? std::string(found->member) + " " + std::string(found->reason) : "none";
  };
  EXPECT_EQ(fault(R"({"access_token":")" + longest + R"(","refresh_token":")" + longest + R"(","vaultSession":")" +
                  longest + R"("})"),
            "none");
  EXPECT_EQ(fault(R"({"access_token":"a","vaultSession":")" + longest + R"(x"})"),
            "vaultSession is longer than 64 KiB");
  EXPECT_EQ(fault(R"({"vaultSession":"v\n","refresh_token":"r\u00e9"})"),
            "refresh_token holds a character outside printable ASCII");
  // The ID token is masked in the text form but neither stored nor sent, and members that are no text are not
  // taken either.
  EXPECT_EQ(fault(R"({"access_token":"a","id_token":"i\n)" + longest + R"(","refresh_token":7})"), "none");
}

}  // namespace
}  // namespace orvane::cli::rest
