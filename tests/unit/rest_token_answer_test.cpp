// The text form of OAuth 2.0 answers in messages and traces, with the credential members masked.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/rest/TokenAnswer.h"
#include "norix/marshalling/ObjectMapper.h"

namespace orvane::cli::rest {
namespace {

using norix::marshalling::ObjectMapper;

struct TextCase {
  const char* name;
  const char* json;
  const char* text;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TokenAnswerTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TokenAnswerTextTest, WritesTheAnswerInOrderWithSecretsMasked) {
  EXPECT_EQ(tokenAnswerText(ObjectMapper::parse(GetParam().json)), GetParam().text);
}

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

TEST(TokenAnswerMembers, MemberTextGivesTheValueTextOrNothing) {
  auto answer = ObjectMapper::parse(R"({"error":"slow_down","interval":10,"none":null})");
  EXPECT_TRUE(hasMember(answer, "none"));
  EXPECT_FALSE(hasMember(answer, "access_token"));
  EXPECT_EQ(memberText(answer, "error"), "slow_down");
  EXPECT_EQ(memberText(answer, "interval"), "10");
  EXPECT_EQ(memberText(answer, "none"), "null");
  EXPECT_EQ(memberText(answer, "missing"), std::nullopt);
}

}  // namespace
}  // namespace orvane::cli::rest
