// Two-factor status, set-up and mobile-device records.
#include <gtest/gtest.h>

#include "model_auth_support.h"
#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/auth/Mobile2FAResponse.h"
#include "servicecontract/model/auth/Mobile2FAResponseType.h"
#include "servicecontract/model/auth/Mobile2FAVerificationStatus.h"
#include "servicecontract/model/auth/MobileDeviceType.h"
#include "servicecontract/model/auth/MobileRegistration.h"
#include "servicecontract/model/auth/PushMessageType.h"
#include "servicecontract/model/auth/TotpOffsetChangeConfirmation.h"
#include "servicecontract/model/auth/TwoFactorAuthenticationMethod.h"
#include "servicecontract/model/auth/TwoFactorAuthenticationSetup.h"
#include "servicecontract/model/auth/TwoFactorAuthenticationStatus.h"

namespace {

using namespace orvane::servicecontract::model::auth;
using namespace orvane::servicecontract::model::auth::testing;
using orvane::norix::commons::JsonReadException;
using orvane::norix::marshalling::ObjectMapper;
using orvane::norix::restcontract::NonLinkable;

// Checks the two-factor records mainly through their JSON text: an object is built and its written
// form compared with a full expected string, or a string is read and the typed getters are
// queried. The comparisons are exact, so member order and the absence of unset members are part of
// what is expected. A change to an enumeration's constants or their order shows up in the joined
// name lists. The tests share no objects and can run in whatever order.
TEST(TwoFactorRecords, DefaultsOnlyWrites) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(TwoFactorAuthenticationSetup{}),
            R"({"$type":"auth.TwoFactorAuthenticationSetup"})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(TotpOffsetChangeConfirmation{}),
            R"({"$type":"auth.TotpOffsetChangeConfirmation"})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(MobileRegistration{}), R"({"$type":"auth.MobileRegistration"})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(Mobile2FAResponse{}), R"({"$type":"auth.Mobile2FAResponse"})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(Mobile2FAVerificationStatus{}),
            R"({"$type":"auth.Mobile2FAVerificationStatus","verified":false,"tokenValid":false})");
}

TEST(TwoFactorRecords, PopulatedReadFillsTypedMembers) {
  // The $type in the text names the same record as the requested type, so the getters can be
  // called without a cast.
  auto reg = ObjectMapper::readValue<orvane::norix::marshalling::Ref<MobileRegistration>>(
      R"({"$type":"auth.MobileRegistration","deviceName":"Phone","deviceType":"ANDROID"})");
  // The text "ANDROID" has to arrive as the enumeration constant, not as a string.
  EXPECT_EQ(reg->getDeviceType(), MobileDeviceType::ANDROID);
  EXPECT_EQ(reg->getDeviceName(), "Phone");
}

TEST(TwoFactorRecords, VerificationStatusConstructorTakesVerifiedThenTokenValid) {
  // Two neighbouring bool parameters can be swapped without a compile error, so the arguments
  // differ: a swap would give verified=false and tokenValid=true and fail below.
  Mobile2FAVerificationStatus status(true, false);
  EXPECT_TRUE(status.isVerified());
  EXPECT_FALSE(status.isTokenValid());
  EXPECT_EQ(ObjectMapper::writeValueAsString(status),
            R"({"$type":"auth.Mobile2FAVerificationStatus","verified":true,"tokenValid":false})");
}

TEST(TwoFactorRecords, MobileRegistrationIsShownByItsDeviceNameOnly) {
  MobileRegistration reg;
  // Without a device name there is no text at all, which differs from an empty text.
  EXPECT_EQ(reg.toOmschrijving(), std::nullopt);
  reg.setDeviceName("Ann's phone");
  // The id and secret are filled in so that the next check would fail if either found its way into
  // the display text.
  reg.setDeviceId("d1");
  reg.setSecret("s");
  EXPECT_EQ(reg.toOmschrijving(), "Ann's phone");
}

TEST(TwoFactorRecords, SetupWithOnlyUriAndSecretWritesThoseTwo) {
  TwoFactorAuthenticationSetup setup;
  setup.setTotpURI("otpauth://totp/a");
  setup.setSecret("S");
  EXPECT_EQ(ObjectMapper::writeValueAsString(setup),
            R"({"$type":"auth.TwoFactorAuthenticationSetup","totpURI":"otpauth://totp/a","secret":"S"})");
}

TEST(TwoFactorRecords, ConstantNamesTravelAsDeclared) {
  EXPECT_EQ(constantNames<TwoFactorAuthenticationStatus>(), "DISABLED,EXTERNAL,TOTP,APP,WEBAUTHN,MIXED");
  EXPECT_EQ(constantNames<TwoFactorAuthenticationMethod>(), "TOTP,WEBAUTHN");
  EXPECT_EQ(constantNames<MobileDeviceType>(), "ANDROID,IOS");
  EXPECT_EQ(constantNames<PushMessageType>(), "TWOFAREQUEST,TWOFADELETE");
  EXPECT_EQ(constantNames<Mobile2FAResponseType>(), "YES,NO,ABUSE");
  EXPECT_EQ(orvane::norix::marshalling::enumValueOf<PushMessageType>("TWOFADELETE"), PushMessageType::TWOFADELETE);
  // The lookup wants the exact name: one extra underscore makes it throw instead of yielding a
  // fallback constant.
  EXPECT_THROW(orvane::norix::marshalling::enumValueOf<PushMessageType>("TWOFA_DELETE"),
               orvane::norix::commons::IllegalArgumentException);
}

TEST(TwoFactorRecords, UnknownConstantFailsNamingRecordAndMember) {
  try {
    ObjectMapper::readValue<orvane::norix::marshalling::Ref<NonLinkable>>(
        R"({"$type":"auth.Mobile2FAResponse","responseType":"MAYBE"})");
    // Reached when the read does not throw; without it, an accepted "MAYBE" would let the test
    // pass with nothing checked.
    FAIL() << "read succeeded";
  } catch (const JsonReadException& e) {
    // Looks for the record and member name alone, so the rest of the message may be reworded
    // freely.
    EXPECT_NE(std::string(e.what()).find("Mobile2FAResponse.responseType"), std::string::npos) << e.what();
  }
}

}  // namespace
