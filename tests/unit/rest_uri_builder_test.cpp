// Request addresses: one "/" between the parts, path and query characters encoded, parameters in order.
#include <gtest/gtest.h>

#include "cli/rest/UriBuilder.h"

namespace orvane::cli::rest {
namespace {

// A row names only the two ends of an address; the test puts orvane/rest/v1 between them, so each
// row checks two joins.
struct JoinCase {
  const char* name;
  const char* base;
  const char* part;
  const char* expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// JoinCase.
void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.name; }

class UriJoinTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(UriJoinTest, JoinsWithExactlyOneSlash) {
  EXPECT_EQ(UriBuilder(GetParam().base).path("orvane/rest/v1").path(GetParam().part).build(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, UriJoinTest,
    ::testing::Values(
        JoinCase{"SlashOnTheBaseOnly", "https://srv.test/", "account/me", "https://srv.test/orvane/rest/v1/account/me"},
        JoinCase{"SlashOnThePartOnly", "https://srv.test", "/account", "https://srv.test/orvane/rest/v1/account"},
        JoinCase{"SlashOnBoth", "https://srv.test:8443/base/", "/group",
                 "https://srv.test:8443/base/orvane/rest/v1/group"},
        JoinCase{"SlashOnNeither", "https://srv.test/base", "info", "https://srv.test/base/orvane/rest/v1/info"},
        // Characters a path does not allow are encoded; escapes and "/" stay.
        JoinCase{"PathCharactersEncoded", "https://srv.test/", "a b/c%2Fd/\xC3\xA9",
                 "https://srv.test/orvane/rest/v1/a%20b/c%2Fd/%C3%A9"},
        JoinCase{"HostCharactersEncoded", "https://sr\xC3\xA9.test/", "x", "https://sr%C3%A9.test/orvane/rest/v1/x"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty value still yields name=, and & = + # inside a value are escaped so that they cannot
// end it, while the quote stays as it is.
TEST(UriBuilderQuery, AddsParametersInOrderAndEncodesThem) {
  UriBuilder builder("https://srv.test/");
  builder.path("vault/record").queryParam("q", "uuid='0b1c'").queryParam("name", "").queryParam("x", "a&b=c+d #e");
  EXPECT_EQ(builder.build(), "https://srv.test/vault/record?q=uuid%3D'0b1c'&name=&x=a%26b%3Dc%2Bd%20%23e");
}

// The path goes in before the query that the base already has: /p?a=1 becomes /p/x?a=1, and b=2
// then follows with & rather than a second ?.
TEST(UriBuilderQuery, KeepsTheBaseQueryAndDropsItsFragment) {
  EXPECT_EQ(UriBuilder("https://srv.test/p?a=1#frag").path("x").queryParam("b", "2").build(),
            "https://srv.test/p/x?a=1&b=2");
}

// A blank turns into +, so a literal + has to become %2B to stay distinct; ~ is escaped here too.
TEST(FormEncoding, EncodesBlanksAsPlusAndEverythingButUnreservedAsEscapes) {
  EXPECT_EQ(encodeFormComponent("my client:p\xC3\xB6ss/+~"), "my+client%3Ap%C3%B6ss%2F%2B%7E");
}

}  // namespace
}  // namespace orvane::cli::rest
