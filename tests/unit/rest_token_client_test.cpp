// The OAuth 2.0 token client: the form of each grant, client authentication, the device sign-in with its
// polling, revocation and the version look-up.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/BuildSettings.h"
#include "cli/platform/SystemProperties.h"
#include "cli/rest/AuthRestClient.h"
#include "cli/storage/StoredCredential.h"
#include "rest_test_support.h"

namespace orvane::cli::rest::testing {
namespace {

using norix::commons::IllegalArgumentException;
using norix::commons::IllegalStateException;
using norix::commons::ProcessingException;
using storage::StoredCredential;
using namespace std::chrono_literals;

using Form = std::vector<std::pair<std::string, std::string>>;

// Drives the token client through complete exchanges with a scripted server and checks the
// requests, the waits and the text shown to the user. Two sessions stand for the two ways a client
// identifies itself: this one has the built-in id and no secret and sends its id as a form field,
// the custom one sends id and secret by HTTP Basic. Sign-in tests queue the device answer first
// and one answer per expected poll after it. Time passes only when the client sleeps, so the
// recorded sleeps and the clock show the polling exactly.
StoredCredential builtInSession() {
  StoredCredential s;
  s.setUri("https://srv.test/");
  s.setClientId(std::string(build::kBuiltInClientId));
  return s;
}

// The address has a path and no closing slash, so the tests see how the endpoint is joined to it.
// The id and secret hold a space, a colon and a two-byte UTF-8 letter, which form-encoding
// changes: the secret becomes p%3Ass+w%C3%B6rd. Left as it is, the colon would look like the one
// that separates id and secret.
StoredCredential customSession() {
  StoredCredential s;
  s.setUri("https://srv.test/base");
  s.setClientId("my client");
  s.setClientSecret("p:ss w\xC3\xB6rd");
  return s;
}

// Does the Base64 step alone; the caller passes id and secret already form-encoded and joined by a
// colon.
std::string basicOf(const std::string& pair) {
  std::vector<std::uint8_t> bytes(pair.begin(), pair.end());
  return "Basic " + norix::marshalling::base64Encode(bytes);
}

// A complete answer: the code lives 600 seconds and polls are 2 seconds apart, which is where the
// 2000ms waits in the tests come from.
constexpr const char* kDeviceAnswer =
    R"({"device_code":"dc-1","user_code":"ABCD-1234","verification_uri":"https://srv.test/device",)"
    R"("verification_uri_complete":"https://srv.test/device?user_code=ABCD-1234","expires_in":600,"interval":2})";

// GoogleTest builds a new fixture for each test, so the request list, answers and sleeps start
// empty; a test that loops over cases has to clear them itself.
class TokenClientTest : public RestFixture {
 protected:
  AuthRestClient client;
};

TEST_F(TokenClientTest, ClientCredentialsAndRefreshSendTheirGrantWithHttpBasic) {
  StoredCredential session = customSession();
  session.setRefreshToken("rt-1");
  // Answers are taken in the order queued: this one goes to the client credentials call, the error
  // to the refresh call.
  answerJson(200, R"({"access_token":"at-1","expires_in":60})");
  answerJson(400, R"({"error":"invalid_grant"})");
  EXPECT_EQ(client.fetchAccessTokenUsingClientCredentials(session).accessToken(), "at-1");
  // An OAuth error answer is returned, not raised.
  EXPECT_EQ(client.fetchAccessTokenUsingRefreshToken(session).text(), "{error=invalid_grant}");

  ASSERT_EQ(sent->size(), 2u);
  // The client id and secret are form-encoded before the Base64 step.
  std::string basic = basicOf("my+client:p%3Ass+w%C3%B6rd");
  for (const auto& request : *sent) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.uri, "https://srv.test/base/login/oauth2/token");
    EXPECT_EQ(*request.header("Authorization"), basic);
    EXPECT_EQ(*request.header("Content-Type"), "application/x-www-form-urlencoded;charset=UTF-8");
    EXPECT_EQ(request.header("Accept"), nullptr);
  }
  // Comparing whole forms checks names, values, order and that nothing else was sent. The session
  // holds a refresh token here, but the client credentials grant leaves it out.
  EXPECT_EQ(form((*sent)[0]), (Form{{"grant_type", "client_credentials"}, {"authVault", "access"}}));
  EXPECT_EQ(form((*sent)[1]),
            (Form{{"grant_type", "refresh_token"}, {"refresh_token", "rt-1"}, {"authVault", "access"}}));
}

TEST_F(TokenClientTest, GrantsThatNeedASecretFailBeforeSendingWithoutOne) {
  // Has a refresh token, so the missing secret is the one reason left for the refresh call to
  // fail; noRefreshToken below is the reverse.
  StoredCredential noSecret = builtInSession();
  noSecret.setRefreshToken("rt-1");
  StoredCredential noRefreshToken = customSession();
  // The unary plus turns each captureless lambda into a plain function pointer, which gives both
  // the one type the braced list needs.
  for (auto* call : {+[](AuthRestClient&c, StoredCredential&s) { c.fetchAccessTokenUsingClientCredentials(s); },
                     +[](AuthRestClient&c, StoredCredential&s) { c.fetchAccessTokenUsingRefreshToken(s); }}) {
    try {
      call(client, noSecret);
      FAIL();
    } catch (const IllegalStateException& e) {
      EXPECT_STREQ(e.what(), "Cannot refresh access token, no secret stored/given.");
    }
  }
  EXPECT_THROW(client.fetchAccessTokenUsingRefreshToken(noRefreshToken), IllegalStateException);
  // The transport records a request before it looks for an answer, so an empty list proves that
  // the calls failed before sending.
  EXPECT_TRUE(sent->empty());
}

TEST_F(TokenClientTest, EmptyTokenAnswerIsAnEmptyMap) {
  // A 200 with no body must not fail as unreadable JSON; it gives an answer without members.
  answer({200, "", {}});
  EXPECT_EQ(client.fetchAccessTokenUsingClientCredentials(customSession()), TokenAnswer());
}

TEST_F(TokenClientTest, ExchangeSendsTheSubjectTokenForTheTargetResource) {
  StoredCredential session = builtInSession();
  session.setAccessToken("at-1");
  session.setTargetClientId("target-7");
  answerJson(200, R"({"access_token":"eyJ"})");
  client.exchange(session);
  // A reference into the vector of requests, which a further request or clear() could invalidate,
  // so it is taken after the call.
  const auto& request = sent->at(0);
  EXPECT_EQ(request.header("Authorization"), nullptr);
  EXPECT_EQ(form(request), (Form{{"grant_type", "urn:ietf:params:oauth:grant-type:token-exchange"},
                                 {"subject_token", "at-1"},
                                 {"subject_token_type", "urn:ietf:params:oauth:token-type:access_token"},
                                 {"resource", "urn:qdl-clientid:target-7"},
                                 {"client_id", build::kBuiltInClientId}}));
}

TEST_F(TokenClientTest, DevicePollingWaitsBeforeEveryPollUntilTheTokenArrives) {
  answerJson(200, kDeviceAnswer);
  answerJson(400, R"({"error":"authorization_pending"})");
  answerJson(400, R"({"error":"authorization_pending"})");
  answerJson(200, R"({"access_token":"at-1","expires_in":60})");
  TokenAnswer answer = client.fetchAccessTokenUsingDeviceAuthorization(builtInSession(), {});
  EXPECT_EQ(answer.accessToken(), "at-1");
  // Three polls and three waits: the first wait comes before the first poll, not after it.
  EXPECT_EQ(sleeps, (std::vector<std::chrono::milliseconds>{2000ms, 2000ms, 2000ms}));
  ASSERT_EQ(sent->size(), 4u);
  // Starts at 1 because request 0 asked for the device code.
  for (std::size_t i = 1; i < 4; ++i)
    EXPECT_EQ(form(sent->at(i)), (Form{{"grant_type", "urn:ietf:params:oauth:grant-type:device_code"},
                                       {"device_code", "dc-1"},
                                       {"client_id", build::kBuiltInClientId}}));
}

TEST_F(TokenClientTest, DeviceSignInShowsTheInstructionsAndOpensTheCompleteAddress) {
  // 17 characters plus 60 make 77, wider than the 60-character column of the heading (21
  // characters of text and 39 spaces). The address must be printed whole and just push the code to
  // the right.
  std::string longUri = "https://srv.test/" + std::string(60, 'v');
  answerJson(200,
             R"({"device_code":"dc-1","user_code":"ABCD-1234","verification_uri":")" + longUri +
                 R"(","verification_uri_complete":"https://srv.test/device?user_code=ABCD-1234","expires_in":600})");
  answerJson(200, R"({"access_token":"at-1"})");
  // Fixes the platform so that xdg-open is the launcher expected on any machine. The properties
  // are one shared instance, so the entry is removed once the sign-in returns.
  platform::SystemProperties::instance().set("os.name", "Linux");
  client.fetchAccessTokenUsingDeviceAuthorization(builtInSession(), {});
  platform::SystemProperties::instance().remove("os.name");
  EXPECT_EQ(launched, (std::vector<std::string>{"xdg-open https://srv.test/device?user_code=ABCD-1234"}));
  EXPECT_EQ(err.str(),
            "Authentication is required\n\n"
            "Using a browser visit" +
                std::string(39, ' ') + " And enter the code\n" + longUri +
                " ABCD-1234\n\n"
                "Or directly visit\nhttps://srv.test/device?user_code=ABCD-1234\n\n");
  // Without "interval" every wait is five seconds.
  EXPECT_EQ(sleeps, (std::vector<std::chrono::milliseconds>{5000ms}));
}

TEST_F(TokenClientTest, DevicePollingSlowsDownByFiveSecondsAndEndsAtOtherErrors) {
  answerJson(200, kDeviceAnswer);
  answerJson(400, R"({"error":"slow_down"})");
  answerJson(400, R"({"error":"authorization_pending"})");
  answerJson(400, R"({"error":"access_denied"})");
  TokenAnswer answer = client.fetchAccessTokenUsingDeviceAuthorization(builtInSession(), {});
  EXPECT_EQ(answer.text(), "{error=access_denied}");
  // slow_down adds five seconds for good: 2 becomes 7, and the pending answer after it leaves it
  // at 7. The access_denied answer ends the polling and is returned, not raised.
  EXPECT_EQ(sleeps, (std::vector<std::chrono::milliseconds>{2000ms, 7000ms, 7000ms}));
}

TEST_F(TokenClientTest, DevicePollingNeverWaitsPastTheCodesDeadline) {
  // Every poll is answered "authorization_pending" (or "slow_down" where named): the sign-in fails once the code's
  // lifetime is over, and no wait reaches beyond it, however long the interval.
  struct Case {
    const char* name;
    // In seconds, as the answer states it.
    std::int64_t interval;
    std::int64_t expiresIn;
    // The error each poll gets; empty when the deadline comes before the first poll.
    std::vector<const char*> polls;
    std::vector<std::chrono::milliseconds> sleeps;
  };
  // Each wait is the smaller of the interval and the time left. With interval 4 and lifetime 10
  // the waits are 4, 4 and 2, and at 10 the code is over, so there is no third poll. With
  // slow_down the waits are 2, then 7, which makes 9, then the 1 second left.
  const Case cases[] = {
      {"interval far beyond the lifetime", 1'000'000'000, 3, {}, {3000ms}},
      {"interval as long as the lifetime", 10, 10, {}, {10000ms}},
      {"last wait is what is left",
       4,
       10,
       {"authorization_pending", "authorization_pending"},
       {4000ms, 4000ms, 2000ms}},
      {"slow down is clamped as well", 2, 10, {"slow_down", "authorization_pending"}, {2000ms, 7000ms, 1000ms}},
      {"largest interval the answer may name", 2147483647, 1, {}, {1000ms}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture is shared by all cases, so what the previous one recorded or left queued has to
    // go before the next.
    sent->clear();
    sleeps.clear();
    answers->clear();
    err.str("");
    answerJson(200, R"({"device_code":"dc-1","user_code":"U","verification_uri":"https://srv.test/d",)"
                    R"("verification_uri_complete":"https://srv.test/d?u","expires_in":)" +
                        std::to_string(c.expiresIn) + R"(,"interval":)" + std::to_string(c.interval) + "}");
    for (const char* error : c.polls) answerJson(400, std::string(R"({"error":")") + error + R"("})");
    // The clock is not reset between cases and keeps what earlier sleeps added, so the time spent
    // is measured from here.
    auto started = now;
    try {
      client.fetchAccessTokenUsingDeviceAuthorization(builtInSession(), {});
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "signed in past the code's lifetime";
    } catch (const IllegalStateException& e) {
      EXPECT_STREQ(e.what(),
                   "Authentication failed: the code expired before the sign-in in the browser was completed.");
    }
    EXPECT_EQ(sleeps, c.sleeps);
    // One request for the device code plus one for each poll listed.
    EXPECT_EQ(sent->size(), 1 + c.polls.size());  // no poll at or after the deadline
    // The waits add up to the lifetime exactly: the client neither gives up early nor sleeps too
    // long.
    EXPECT_EQ(now - started, std::chrono::seconds(c.expiresIn));
  }
}

TEST_F(TokenClientTest, DeviceAuthorizationFormForUserTargetAndCustomClients) {
  // Each name maps to a list of values; the two given here must arrive as form fields next to the
  // client's own.
  AuthRestClient::Attributes attributes{{"authError", {"VAULT_NOT_UNLOCKED"}}, {"authErrorInfo", {"{}"}}};
  answerJson(200, kDeviceAnswer);
  answerJson(200, R"({"access_token":"at-1"})");
  client.fetchAccessTokenUsingDeviceAuthorization(builtInSession(), attributes);
  const auto& user = sent->at(0);
  EXPECT_EQ(user.uri, "https://srv.test/login/oauth2/authorizedevice");
  EXPECT_EQ(*user.header("Accept"), "application/json");
  EXPECT_EQ(user.header("Authorization"), nullptr);
  EXPECT_EQ(formValue(user, "scope"), "profile access_vault provisioning");
  EXPECT_EQ(formValue(user, "authVault"), "access");
  EXPECT_EQ(formValue(user, "authRequiredLevel"), "high");
  EXPECT_EQ(formValue(user, "authError"), "VAULT_NOT_UNLOCKED");
  EXPECT_EQ(formValue(user, "authErrorInfo"), "{}");
  EXPECT_EQ(formValue(user, "client_id"), build::kBuiltInClientId);
  EXPECT_EQ(formValue(user, "resource"), std::nullopt);

  // Dropping the first sign-in's requests makes the indexes below count from the second, and it
  // ends the life of the reference user.
  sent->clear();
  StoredCredential target = customSession();
  target.setTargetClientId("t-1");
  answerJson(200, kDeviceAnswer);
  answerJson(200, R"({"access_token":"at-1"})");
  client.fetchAccessTokenUsingDeviceAuthorization(target, {});
  // Covers the device request and the poll alike: with a secret both use HTTP Basic and neither
  // repeats the id in the form.
  for (const auto& request : *sent) {
    EXPECT_EQ(*request.header("Authorization"), basicOf("my+client:p%3Ass+w%C3%B6rd"));
    EXPECT_EQ(formValue(request, "client_id"), std::nullopt);
  }
  // A target client narrows the scope to the profile and adds the resource; the vault field of a
  // plain user sign-in is gone.
  EXPECT_EQ(formValue(sent->at(0), "scope"), "profile");
  EXPECT_EQ(formValue(sent->at(0), "resource"), "urn:qdl-clientid:t-1");
  EXPECT_EQ(formValue(sent->at(0), "authVault"), std::nullopt);
}

TEST_F(TokenClientTest, DeviceAuthorizationFailuresEndBeforeAnyInstructionOrPoll) {
  struct Case {
    const char* answer;
    const char* messageStart;
  };
  // Three ways to fail under status 200: an OAuth error, an answer without
  // verification_uri_complete and a code whose lifetime is zero.
  for (const Case& c : {Case{R"({"error":"invalid_client","error_description":"no"})",
                             "Authentication failed: {error=invalid_client, error_description=no}"},
                        Case{R"({"device_code":"d","user_code":"u","verification_uri":"https://s/d","expires_in":600})",
                             "Authentication failed: the device authorization answer is not valid"},
                        Case{R"({"device_code":"d","user_code":"u","verification_uri":"https://s/d",)"
                             R"("verification_uri_complete":"https://s/d?u","expires_in":0})",
                             "Authentication failed: the device authorization answer is not valid"}}) {
    // Only the requests are cleared. The error stream and the sleeps must still be empty after
    // every case, so they are left to add up.
    sent->clear();
    answerJson(200, c.answer);
    try {
      client.fetchAccessTokenUsingDeviceAuthorization(builtInSession(), {});
      FAIL() << c.answer;
    } catch (const IllegalStateException& e) {
      // rfind with position 0 can match at the start alone, which makes this a prefix test; the
      // rest of the message is left open.
      EXPECT_EQ(std::string(e.what()).rfind(c.messageStart, 0), 0u) << e.what();
    }
    EXPECT_EQ(sent->size(), 1u);
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(sleeps.empty());
  }
  // A client that needs a secret and has none sends nothing.
  StoredCredential noSecret = customSession();
  // The id is not the built-in one, so taking the secret away must stop the sign-in and not turn
  // it into a request with client_id in the form.
  noSecret.setClientSecret(std::nullopt);
  sent->clear();
  EXPECT_THROW(client.fetchAccessTokenUsingDeviceAuthorization(noSecret, {}), IllegalStateException);
  EXPECT_TRUE(sent->empty());
}

TEST_F(TokenClientTest, RevocationAuthenticatesAsTheTableSays) {
  StoredCredential withSecret = customSession();
  withSecret.setAccessToken("at-1");
  StoredCredential noClientId;
  noClientId.setUri("https://srv.test/");
  noClientId.setAccessToken("at-2");
  // The first logout gets a success, the second a 500. Neither is reported, as the empty error
  // stream below shows.
  answer({200, "", {}});
  answerJson(500, R"({"exception":"E"})");
  client.logout(withSecret);
  client.logout(noClientId);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(sent->at(0).uri, "https://srv.test/base/login/oauth2/revoke");
  EXPECT_EQ(*sent->at(0).header("Authorization"), basicOf("my+client:p%3Ass+w%C3%B6rd"));
  EXPECT_EQ(form(sent->at(0)), (Form{{"token", "at-1"}, {"token_type_hint", "access_token"}}));
  EXPECT_EQ(sent->at(1).header("Authorization"), nullptr);
  // A session without a client id falls back to the built-in one, sent in the form without an
  // Authorization header.
  EXPECT_EQ(form(sent->at(1)),
            (Form{{"client_id", build::kBuiltInClientId}, {"token", "at-2"}, {"token_type_hint", "access_token"}}));
}

TEST_F(TokenClientTest, RevocationReportsAnUnreadableTokenOrAnUnreachableServerAndReturns) {
  StoredCredential blank = builtInSession();
  // Only spaces: this counts as unreadable, so the logout prints its message and returns without a
  // request.
  blank.setAccessToken("  ");
  client.logout(blank);
  EXPECT_TRUE(sent->empty());
  StoredCredential session = builtInSession();
  session.setAccessToken("at-1");
  // The last value makes the transport throw after it has recorded the request, so status 0 is
  // never delivered.
  answer({0, "", {}, true});
  client.logout(session);
  // Both messages stand in the one stream in call order, which also shows that neither logout
  // raised.
  EXPECT_EQ(err.str(),
            "Error while parsing accesstoken in order to logout, continuing with logout locally.\n"
            "Error while logging out at orvane, continuing with logout locally.\n");
}

TEST_F(TokenClientTest, VersionIsReadWithoutAuthorizationUnderTheApiRoot) {
  // The result comes from orvaneVersion; the list of contract versions has no part in it.
  answerJson(200, R"({"$type":"simple.VersionInfo","orvaneVersion":"25.4.1","contractVersions":[87]})");
  EXPECT_EQ(client.readVersion(builtInSession()), "25.4.1");
  EXPECT_EQ(sent->at(0).method, "GET");
  EXPECT_EQ(sent->at(0).uri, "https://srv.test/orvane/rest/v1/info");
  EXPECT_EQ(*sent->at(0).header("Accept"), "application/vnd.calvost.orvane+json");
  EXPECT_EQ(sent->at(0).header("Authorization"), nullptr);

  // 406 raises another kind of exception than the 200 below that lacks orvaneVersion, so callers
  // can tell a refused version from an incomplete answer.
  answerJson(406, "");
  EXPECT_THROW(client.readVersion(builtInSession()), IllegalArgumentException);
  answerJson(200, R"({"contractVersions":[87]})");
  EXPECT_THROW(client.readVersion(builtInSession()), IllegalStateException);
}

}  // namespace
}  // namespace orvane::cli::rest::testing
