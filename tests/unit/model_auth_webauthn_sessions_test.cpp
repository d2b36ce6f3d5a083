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
using orvane::norix::restcontract::NonLinkable;

TEST(WebAuthnRecords, DefaultsOnlyWrites) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(WebAuthnKey{}),
            R"({"$type":"auth.WebAuthnKey","links":[],"permissions":[],"additionalObjects":{}})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(StoredUserSession{}),
            R"({"$type":"auth.StoredUserSession","links":[],"permissions":[],"additionalObjects":{}})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(WebAuthnSetup{}), R"({"$type":"auth.WebAuthnSetup"})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(WebAuthnVaultUnlockSetup{}), R"({"$type":"auth.WebAuthnVaultUnlockSetup"})");
}

class WebAuthnLinkableRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};
TEST_P(WebAuthnLinkableRoundTrip, ReadsByTypeAndWritesBackUnchanged) { expectRoundTrip<Linkable>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Records, WebAuthnLinkableRoundTrip,
    ::testing::Values(
        RoundTripCase{"key",
                      R"({"$type":"auth.WebAuthnKey","links":[{"id":4,"rel":"self","href":"https://h/k/4"}],)"
                      R"("permissions":[],"additionalObjects":{},"keyId":"k1","publicKey":"pk",)"
                      R"("displayName":"YubiKey","prfSupport":"SUPPORTED_NOT_LINKED"})",
                      "WebAuthnKey"},
        RoundTripCase{"stored_session",
                      R"({"$type":"auth.StoredUserSession","links":[],"permissions":[],"additionalObjects":{},)"
                      R"("username":"ann","sessionId":"s1","ipAddress":"192.0.2.7","userAgent":"Firefox",)"
                      R"("loginDate":"2026-01-05T09:30:00Z","lastUsed":"2026-01-05T10:15:30.500Z","location":"Utrecht"})",
                      "StoredUserSession"}),
    [](const auto& info) { return std::string(info.param.name); });

class WebAuthnPlainRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};
TEST_P(WebAuthnPlainRoundTrip, ReadsByTypeAndWritesBackUnchanged) { expectRoundTrip<NonLinkable>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Records, WebAuthnPlainRoundTrip,
    ::testing::Values(RoundTripCase{"setup",
                                    R"({"$type":"auth.WebAuthnSetup","credentialCreationOptionsJson":"{\"a\":1}",)"
                                    R"("credentialResponseJson":"{}","displayName":"Key"})",
                                    "WebAuthnSetup"},
                      RoundTripCase{"vault_unlock_setup",
                                    R"({"$type":"auth.WebAuthnVaultUnlockSetup","assertionRequestJson":"{}",)"
                                    R"("assertionResponseJson":"[]","password":"pw"})",
                                    "WebAuthnVaultUnlockSetup"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebAuthnRecords, DeprecatedPrfConstantIsReadLikeTheOthers) {
  auto key = std::dynamic_pointer_cast<WebAuthnKey>(
      ObjectMapper::readValue<Ref<Linkable>>(R"({"$type":"auth.WebAuthnKey","prfSupport":"SUPPORTED_NOT_LINKED"})"));
  ASSERT_TRUE(key);
  EXPECT_EQ(key->getPrfSupport(), WebAuthnPRFSupported::SUPPORTED_NOT_LINKED);
  EXPECT_EQ(constantNames<WebAuthnPRFSupported>(), "SUPPORTED,NOT_SUPPORTED,DISABLED,SUPPORTED_NOT_LINKED");
}

TEST(WebAuthnRecords, JsonDocumentsTravelAsOneOpaqueString) {
  const std::string options = R"({"challenge":"c\\d","user":{"name":"ann"}})";
  WebAuthnSetup setup;
  setup.setCredentialCreationOptionsJson(options);
  std::string json = ObjectMapper::writeValueAsString(setup);
  EXPECT_EQ(json, R"({"$type":"auth.WebAuthnSetup","credentialCreationOptionsJson":)"
                  R"("{\"challenge\":\"c\\\\d\",\"user\":{\"name\":\"ann\"}}"})");
  auto back = ObjectMapper::readValue<Ref<WebAuthnSetup>>(json);
  EXPECT_EQ(back->getCredentialCreationOptionsJson(), options);
}

TEST(WebAuthnRecords, SessionMomentsReadBackToTheSameInstants) {
  StoredUserSession session;
  session.setLoginDate(parseInstant("2026-03-01T08:00:00Z"));
  session.setLastUsed(parseInstant("2026-03-01T08:45:12.125Z"));
  auto back = ObjectMapper::readValue<Ref<StoredUserSession>>(ObjectMapper::writeValueAsString(session));
  EXPECT_EQ(back->getLoginDate(), session.getLoginDate());
  EXPECT_EQ(back->getLastUsed(), session.getLastUsed());
}

}  // namespace
