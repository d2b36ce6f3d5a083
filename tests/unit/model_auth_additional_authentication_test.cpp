// The additional authentication step and the names of the sign-in's extra parameters.
#include <gtest/gtest.h>

#include "model_auth_support.h"
#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/auth/AdditionalAuthentication.h"
#include "servicecontract/model/auth/AuthenticationAttribute.h"

namespace {

using namespace orvane::servicecontract::model::auth;
using namespace orvane::servicecontract::model::auth::testing;
using orvane::norix::commons::IllegalArgumentException;
using orvane::norix::marshalling::enumValueOf;
using orvane::norix::marshalling::ObjectMapper;
using orvane::norix::marshalling::OrderedMap;
using orvane::norix::marshalling::Ref;
using orvane::norix::marshalling::Text;

// The three flags and the empty parameter map are written even when nothing was set; the absent
// totpToken leaves no key.
TEST(AdditionalAuthentication, DefaultsOnlyWrite) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(AdditionalAuthentication{}),
            R"({"$type":"auth.AdditionalAuthentication","supportsWebAuthn":false,"supportsTotp":false,)"
            R"("supportsPush":false,"parameters":{}})");
}

TEST(AdditionalAuthentication, ParametersConstructor) {
  // An absent map replaces the empty one that the default constructor gives, so the "parameters"
  // key disappears. Absent and empty are therefore different on the wire.
  EXPECT_EQ(ObjectMapper::writeValueAsString(AdditionalAuthentication(std::nullopt)),
            R"({"$type":"auth.AdditionalAuthentication","supportsWebAuthn":false,"supportsTotp":false,)"
            R"("supportsPush":false})");
  // Parameters keep the order in which they were given. The keys are passed as b, a on purpose: a
  // map sorted by key would write a first and fail the comparison.
  AdditionalAuthentication given(OrderedMap<std::string, Text>{{"b", "2"}, {"a", "1"}});
  EXPECT_EQ(ObjectMapper::writeValueAsString(given),
            R"({"$type":"auth.AdditionalAuthentication","supportsWebAuthn":false,"supportsTotp":false,)"
            R"("supportsPush":false,"parameters":{"b":"2","a":"1"}})");
}

// The client checks no second-factor code: one of any length is read, held and sent as it came.
TEST(AdditionalAuthentication, TotpTokenOfAnyLengthIsKept) {
  const std::string longToken(500, '7');
  const std::string json = R"({"$type":"auth.AdditionalAuthentication","totpToken":")" + longToken +
                           R"(",)"
                           R"("supportsWebAuthn":false,"supportsTotp":true,"supportsPush":false,)"
                           R"("parameters":{"x":"1","y":null}})";
  auto read = ObjectMapper::readValue<Ref<AdditionalAuthentication>>(json);
  EXPECT_EQ(read->getTotpToken(), longToken);
  // A JSON null is read as an absent text stored under its key, not as the word "null".
  EXPECT_EQ(*read->getParameters()->get("y"), std::nullopt);
  // Only the token is looked for in the output, with its key and closing quote, so a shortened or
  // extended value would not match.
  EXPECT_NE(ObjectMapper::writeValueAsString(*read).find(R"("totpToken":")" + longToken + R"(")"), std::string::npos);
}

// Holds the two texts of one attribute: the constant's own name, used for the lookup, and the name
// that getName returns.
struct NameCase {
  AuthenticationAttribute attribute;
  const char* constant;
  const char* name;
};

class AuthenticationAttributeNames : public ::testing::TestWithParam<NameCase> {};

// The two functions are not each other's inverse: "ERROR" finds the constant, whereas "authError",
// the text getName gives for it, is refused.
TEST_P(AuthenticationAttributeNames, TextNameDiffersFromConstantName) {
  const NameCase& c = GetParam();
  EXPECT_EQ(getName(c.attribute), c.name);
  EXPECT_EQ(enumValueOf<AuthenticationAttribute>(c.constant), c.attribute);
  EXPECT_THROW(enumValueOf<AuthenticationAttribute>(c.name), IllegalArgumentException);
}

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.constant; }
// The text names follow no single rule, since "vaultSession" lacks the "auth" that the others
// start with. Each pair is therefore spelt out. The constant names serve as test names because
// they hold just letters and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AuthenticationAttributeNames,
    ::testing::Values(NameCase{AuthenticationAttribute::ERROR, "ERROR", "authError"},
                      NameCase{AuthenticationAttribute::ERROR_INFO, "ERROR_INFO", "authErrorInfo"},
                      NameCase{AuthenticationAttribute::REQUIRED_LEVEL, "REQUIRED_LEVEL", "authRequiredLevel"},
                      NameCase{AuthenticationAttribute::VAULT, "VAULT", "authVault"},
                      NameCase{AuthenticationAttribute::VAULT_SESSION, "VAULT_SESSION", "vaultSession"}),
    [](const auto& info) { return std::string(info.param.constant); });

// The text form uses hyphens where the constant has underscores, as in "access-if-unlocked", so
// changing the case is not enough to get from one to the other.
TEST(VaultAuthentication, TextNames) {
  EXPECT_EQ(constantNames<VaultAuthentication>(), "NONE,UNLOCK,ACCESS,ACCESS_IF_UNLOCKED");
  EXPECT_EQ(getName(VaultAuthentication::NONE), "none");
  EXPECT_EQ(getName(VaultAuthentication::UNLOCK), "unlock");
  EXPECT_EQ(getName(VaultAuthentication::ACCESS), "access");
  EXPECT_EQ(getName(VaultAuthentication::ACCESS_IF_UNLOCKED), "access-if-unlocked");
  EXPECT_THROW(enumValueOf<VaultAuthentication>("access"), IllegalArgumentException);
  // Guards the table of attribute names above: a new constant changes this list and so points to
  // the case that has to be added there.
  EXPECT_EQ(constantNames<AuthenticationAttribute>(), "ERROR,ERROR_INFO,REQUIRED_LEVEL,VAULT,VAULT_SESSION");
}

}  // namespace
