// WebAuthn keys and set-ups, and the sign-in sessions the server keeps.
#include <gtest/gtest.h>

#include "model_auth_support.h"
#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/auth/StoredUserSession.h"
#include "servicecontract/model/auth/WebAuthnKey.h"
#include "servicecontract/model/auth/WebAuthnPRFSupported.h"
#include "servicecontract/model/auth/WebAuthnSetup.h"
#include "servicecontract/model/auth/WebAuthnVaultUnlockSetup.h"

namespace {

using namespace orvane::servicecontract::model::auth;
using namespace orvane::servicecontract::model::auth::testing;
using orvane::norix::marshalling::ObjectMapper;
using orvane::norix::marshalling::parseInstant;
using orvane::norix::marshalling::Ref;
using orvane::norix::restcontract::Linkable;

// Covers the WebAuthn and stored session records by writing them to JSON, reading them back and
// comparing values or exact text. The two records with links, permissions and additionalObjects
// write these even when empty, while the two set-up records write nothing but their $type by
// default. The remaining tests follow single values through the mapper: an enumeration constant, a
// nested JSON text and two points in time.
TEST(WebAuthnRecords, DefaultsOnlyWrites) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(WebAuthnKey{}),
            R"({"$type":"auth.WebAuthnKey","links":[],"permissions":[],"additionalObjects":{}})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(StoredUserSession{}),
            R"({"$type":"auth.StoredUserSession","links":[],"permissions":[],"additionalObjects":{}})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(WebAuthnSetup{}), R"({"$type":"auth.WebAuthnSetup"})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(WebAuthnVaultUnlockSetup{}),
            R"({"$type":"auth.WebAuthnVaultUnlockSetup"})");
}

TEST(WebAuthnRecords, DeprecatedPrfConstantIsReadLikeTheOthers) {
  auto key = std::dynamic_pointer_cast<WebAuthnKey>(
      ObjectMapper::readValue<Ref<Linkable>>(R"({"$type":"auth.WebAuthnKey","prfSupport":"SUPPORTED_NOT_LINKED"})"));
  // The cast yields null if the mapper built another type from the $type, so the test stops here
  // before the pointer is used.
  ASSERT_TRUE(key);
  EXPECT_EQ(key->getPrfSupport(), WebAuthnPRFSupported::SUPPORTED_NOT_LINKED);
  EXPECT_EQ(constantNames<WebAuthnPRFSupported>(), "SUPPORTED,NOT_SUPPORTED,DISABLED,SUPPORTED_NOT_LINKED");
}

TEST(WebAuthnRecords, JsonDocumentsTravelAsOneOpaqueString) {
  // As a raw string, this holds two real backslashes between c and d, next to plain quotes, so
  // both characters that need escaping are present.
  const std::string options = R"({"challenge":"c\\d","user":{"name":"ann"}})";
  WebAuthnSetup setup;
  setup.setCredentialCreationOptionsJson(options);
  std::string json = ObjectMapper::writeValueAsString(setup);
  // Writing escapes each backslash and quote once more: the two backslashes become four, and the
  // inner document stays a string value instead of turning into a nested object.
  EXPECT_EQ(json, R"({"$type":"auth.WebAuthnSetup","credentialCreationOptionsJson":)"
                  R"("{\"challenge\":\"c\\\\d\",\"user\":{\"name\":\"ann\"}}"})");
  auto back = ObjectMapper::readValue<Ref<WebAuthnSetup>>(json);
  EXPECT_EQ(back->getCredentialCreationOptionsJson(), options);
}

TEST(WebAuthnRecords, SessionMomentsReadBackToTheSameInstants) {
  StoredUserSession session;
  session.setLoginDate(parseInstant("2026-03-01T08:00:00Z"));
  // The fraction of 125 milliseconds would expose a write or read that cuts moments off at whole
  // seconds.
  session.setLastUsed(parseInstant("2026-03-01T08:45:12.125Z"));
  auto back = ObjectMapper::readValue<Ref<StoredUserSession>>(ObjectMapper::writeValueAsString(session));
  // Compares the parsed instants, so this test does not fix how the moments look in the JSON.
  EXPECT_EQ(back->getLoginDate(), session.getLoginDate());
  EXPECT_EQ(back->getLastUsed(), session.getLastUsed());
}

}  // namespace
