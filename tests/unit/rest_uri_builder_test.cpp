// Request addresses: one "/" between the parts, path and query characters encoded, parameters in order.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "cli/rest/UriBuilder.h"
#include "norix/commons/Exceptions.h"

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

struct ALabelCase {
  const char* name;
  const char* uri;
  const char* sent;  // nullptr: the host has no A-label form
};
void PrintTo(const ALabelCase& c, std::ostream* os) { *os << c.name; }

class ALabelUriTest : public ::testing::TestWithParam<ALabelCase> {};

TEST_P(ALabelUriTest, SendsTheHostAsItsALabel) {
  const auto& c = GetParam();
  if (c.sent) {
    EXPECT_EQ(toALabelUri(c.uri), c.sent);
    return;
  }
  try {
    toALabelUri(c.uri);
    FAIL() << "mapped " << c.uri;
  } catch (const norix::commons::ProcessingException& e) {
    std::string message = e.message().value_or("");
    EXPECT_EQ(message.rfind("The host ", 0), 0u) << message;
    EXPECT_NE(message.find(" has no IDNA A-label form ("), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, ALabelUriTest,
    ::testing::Values(ALabelCase{"Utf8",
                                 "https://b\xC3\xBC"
                                 "cher.example/",
                                 "https://xn--bcher-kva.example/"},
                      ALabelCase{"PercentEncoded", "https://b%C3%BCcher.example/x", "https://xn--bcher-kva.example/x"},
                      ALabelCase{"UpperCaseLetters", "https://B%C3%9CCHER.Example/", "https://xn--bcher-kva.example/"},
                      ALabelCase{"SeveralLabels", "https://WWW.b%C3%BCcher.m%C3%BCnchen.example/",
                                 "https://www.xn--bcher-kva.xn--mnchen-3ya.example/"},
                      // Non-transitional: the sharp s stays a letter of its own instead of becoming "ss".
                      ALabelCase{"SharpS", "https://fa%C3%9F.example/", "https://xn--fa-hia.example/"},
                      ALabelCase{"AlreadyAnALabel", "https://XN--BCHER-KVA.example/", "https://XN--BCHER-KVA.example/"},
                      // US-ASCII without percent-encoding: no case change, no check of its letters.
                      ALabelCase{"AsciiUnchanged", "https://Srv_1.Example:8443/p%C3%A4th?q=%C3%A9#F",
                                 "https://Srv_1.Example:8443/p%C3%A4th?q=%C3%A9#F"},
                      ALabelCase{"Ipv6Unchanged", "https://[::1]:8443/x", "https://[::1]:8443/x"},
                      ALabelCase{"PortAndUserInformationKept",
                                 "https://j%C3%B6rg:p%40ss@b%C3%BCcher.example:8443/p?q#f",
                                 "https://j%C3%B6rg:p%40ss@xn--bcher-kva.example:8443/p?q#f"},
                      ALabelCase{"EmptyPortKept", "https://b%C3%BCcher.example:/", "https://xn--bcher-kva.example:/"},
                      ALabelCase{"NoAuthority", "mailto:b%C3%BC@x", "mailto:b%C3%BC@x"},
                      // Refused: a leading combining mark, a character IDNA disallows, bytes that are not UTF-8, a
                      // malformed escape, and a decoded "/" that would move the address's path into its host.
                      ALabelCase{"LeadingCombiningMark", "https://%CC%81b.example/", nullptr},
                      ALabelCase{"DisallowedCharacter", "https://a%EF%BF%BDb.example/", nullptr},
                      ALabelCase{"NotUtf8", "https://b%FCcher.example/", nullptr},
                      ALabelCase{"MalformedEscape", "https://b%C3%B.example/", nullptr},
                      ALabelCase{"DecodedSlash", "https://evil.example%2Fb%C3%BC/", nullptr},
                      ALabelCase{"DecodedBlank", "https://b%C3%BC%20cher.example/", nullptr}),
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
