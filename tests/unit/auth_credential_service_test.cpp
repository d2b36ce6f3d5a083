// The credential service: choosing the session, handing out and renewing the access token, the signed-in
// party, the vault session.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "cli/BuildSettings.h"
#include "cli/auth/CredentialServiceImpl.h"
#include "cli_test_fixture.h"
#include "rest_test_support.h"

namespace orvane::cli::rest::testing {
namespace {

using norix::commons::IllegalStateException;
using storage::StoredCredential;

// Sessions stored with this id carry no client secret in these tests, which is why a token for
// them comes from the device sign-in and not from a refresh.
const std::string kBuiltIn = build::kBuiltInClientId;

constexpr const char* kAccount =
    R"({"$type":"auth.Account","links":[{"id":1001,"rel":"self","href":"https://srv.test/orvane/rest/v1/account/\u00e9"}],)"
    R"("uuid":"0b1c","username":"alice"})";
// First of the three answers a device sign-in takes: this one, the token answer, then the look-up
// of the account. Answers are used up in the order they are queued, so a test must queue them in
// that order.
constexpr const char* kDevice = R"({"device_code":"dc-1","user_code":"U","verification_uri":"https://srv.test/d",)"
                                R"("verification_uri_complete":"https://srv.test/d?u","expires_in":600,"interval":1})";

// A session of the built-in client, or of the custom client "app" with its secret, stored in a credentials
// file of a temporary configuration directory and loaded as the active session.
class CredentialServiceTest : public fixture::TemporaryHome<fixture::HomeProperty::ConfigDirectory, RestFixture> {
 protected:
  // The base class goes first, since write() needs its temporary directory. The empty credentials
  // object leaves the service without an active session, which the tests of a missing session and
  // of the first index rely on.
  void SetUp() override {
    TemporaryHome::SetUp();
    write(R"({"credentials":{}})");
  }

  // The stream is a temporary that is closed at the end of its statement, so the whole text is in
  // the file before init() reads it. A second call within a test replaces the earlier sessions,
  // which the loops below use to start afresh.
  void write(const std::string& json) {
    std::ofstream(credentialsFile()) << json;
    credentials().init();
  }
  // One session under index 1 with the given members (a JSON object's inside), active.
  void session(const std::string& members) {
    // The members follow a comma and stand before the closing brace, so they must not be empty or
    // end in a comma. The three braces close the session, the credentials and the document.
    write(R"({"lastActive":1,"credentials":{"1":{"index":1,"uri":"https://srv.test/",)" + members + "}}}");
  }
  // Dereferences without a check, so a session must be active. The tests ask again after each step
  // rather than keep the reference over a reload.
  StoredCredential& active() { return *credentials().getActiveCredential(); }
  // Returns the text behind " TRACE " of the lines that have it; other lines on the error stream
  // are skipped. The stream is not cleared here, so indexes count from the start of the test, and
  // verbose mode must be on.
  std::vector<std::string> traces() const {
    std::vector<std::string> found;
    std::istringstream lines(err.str());
    // The 7 used below is the length of " TRACE " with both its blanks.
    for (std::string line; std::getline(lines, line);)
      if (auto at = line.find(" TRACE "); at != std::string::npos) found.push_back(line.substr(at + 7));
    return found;
  }
};

// The fixture's clock stands at 09:30:00, exactly the stored expiry, so the first call still gets
// at-0 without a request. One nanosecond later the token counts as expired and three requests
// follow.
TEST_F(CredentialServiceTest, TokenIsReusedUpToItsExpiryInstantAndReplacedJustAfter) {
  env().setVerbose(true);
  session(R"("clientId":")" + kBuiltIn + R"(","accessToken":"at-0","accessTokenExpiresAt":"2026-03-01T09:30:00Z")");
  EXPECT_EQ(credentials().aquireAccessToken(), "at-0");
  EXPECT_TRUE(sent->empty());
  EXPECT_TRUE(traces().empty());

  now += std::chrono::nanoseconds(1);
  answerJson(200, kDevice);
  answerJson(200, R"({"access_token":"at-1","expires_in":60})");
  // The look-up answer carries a vendor media type with a version parameter; it must be read just
  // like the application/json the other tests answer with.
  answer(jsonAnswer(200, kAccount, "application/vnd.calvost.orvane+json;version=v87"));
  EXPECT_EQ(credentials().aquireAccessToken(), "at-1");
  EXPECT_EQ(traces()[0], "Need to fetch new access token");
  EXPECT_EQ(traces()[1], "Fetching access token using device authorization grant");
  // The look-up of the signed-in party uses the new token.
  EXPECT_EQ(*sent->at(2).header("Authorization"), "Bearer at-1");
  EXPECT_EQ(active().getUsername(), "alice");
  EXPECT_EQ(active().getAuthPartyUri(), "https://srv.test/orvane/rest/v1/account/%C3%A9");
  EXPECT_EQ(active().getAuthPartyId(), 1001);
  // The clock moves only when the test moves it, so the new expiry is exactly the 60 seconds of
  // expires_in past now.
  EXPECT_EQ(active().getAccessTokenExpiresAt(), now + std::chrono::seconds(60));
}

// The stored token is good until 10:30, an hour ahead of the clock, so without the attributes no
// request would be made. Secret and refresh token are both stored, which makes the refresh
// possible.
TEST_F(CredentialServiceTest, AttributesForceANewTokenByRefreshWithoutSendingThem) {
  env().setVerbose(true);
  session(R"("clientId":"app","clientSecret":"s","accessToken":"at-0","accessTokenExpiresAt":"2026-03-01T10:30:00Z",)"
          R"("refreshToken":"rt-0","vaultSession":"vs-0")");
  answerJson(200, R"({"access_token":"at-1","expires_in":60})");
  answer(jsonAnswer(200, kAccount, "application/json"));
  EXPECT_EQ(credentials().aquireAccessToken({{"authError", {"VAULT_NOT_UNLOCKED"}}}), "at-1");
  EXPECT_EQ(traces()[1], "Fetching access token using refresh token");
  EXPECT_EQ(formValue(sent->at(0), "grant_type"), "refresh_token");
  // The attribute decides that a new token is fetched, but must not turn up among the form fields
  // of the refresh request.
  EXPECT_EQ(formValue(sent->at(0), "authError"), std::nullopt);
  // A refresh answer without a new refresh token keeps the stored one; one without a vault session keeps it.
  EXPECT_EQ(active().getRefreshToken(), "rt-0");
  EXPECT_EQ(active().getVaultSession(), "vs-0");
}

// Four answers are queued: the refused refresh, then the three of the device sign-in. The refusal
// must not end the call, which still returns the token of the sign-in.
TEST_F(CredentialServiceTest, RefusedRefreshIsTracedAndTheUserSignsInAgain) {
  env().setVerbose(true);
  session(R"("clientId":"app","clientSecret":"s","refreshToken":"rt-0")");
  answerJson(400, R"({"error":"invalid_grant"})");
  answerJson(200, kDevice);
  answerJson(200, R"({"access_token":"at-1","expires_in":60,"vaultSession":"vs-1"})");
  answer(jsonAnswer(200, kAccount, "application/json"));
  EXPECT_EQ(credentials().aquireAccessToken(), "at-1");
  // The refusal is traced after the refresh request's own lines, and before the device sign-in starts.
  const auto lines = traces();
  const auto refused = std::find(lines.begin(), lines.end(), "Token refresh failed: {error=invalid_grant}");
  // Stops the test here when the line is missing, because the next search starts at this position
  // and would run over an empty range.
  ASSERT_NE(refused, lines.end());
  EXPECT_NE(std::find(refused, lines.end(), "Fetching access token using device authorization grant"), lines.end());
  // A device answer without a refresh token drops the stored one.
  EXPECT_EQ(active().getRefreshToken(), std::nullopt);
  EXPECT_EQ(active().getVaultSession(), "vs-1");
}

// A refresh token alone is not enough. That the very first request goes to the device address
// shows that no refresh was tried, and the refresh token of the answer replaces the stored one.
TEST_F(CredentialServiceTest, SessionWithoutSecretSkipsTheRefreshAndSignsIn) {
  session(R"("clientId":")" + kBuiltIn + R"(","refreshToken":"rt-0")");
  answerJson(200, kDevice);
  answerJson(200, R"({"access_token":"at-1","expires_in":60,"refresh_token":"rt-1"})");
  answer(jsonAnswer(200, kAccount, "application/json"));
  EXPECT_EQ(credentials().aquireAccessToken(), "at-1");
  EXPECT_EQ(sent->at(0).uri, "https://srv.test/login/oauth2/authorizedevice");
  EXPECT_EQ(active().getRefreshToken(), "rt-1");
}

// One answer is used per turn of the loop: a refusal, then a success status without an access
// token. Both fail alike; the message shows the error code but masks the refresh token and the
// vault session.
TEST_F(CredentialServiceTest, RefusedOrIncompleteGrantFailsWithTheMaskedAnswer) {
  session(R"("clientId":"app","clientSecret":"s","clientCredentialsGrant":true)");
  answerJson(401, R"({"error":"invalid_client"})");
  answerJson(200, R"({"refresh_token":"rt-9","vaultSession":"vs-9"})");
  for (const char* message : {"Authentication failed: {error=invalid_client}",
                              "Authentication failed: {refresh_token=***, vaultSession=***}"}) {
    try {
      credentials().aquireAccessToken();
      FAIL();
    } catch (const IllegalStateException& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
  EXPECT_EQ(active().getAccessToken(), std::nullopt);
  // The second answer did bring a vault session. It must not be kept, because the answer as a
  // whole was refused.
  EXPECT_EQ(active().getVaultSession(), std::nullopt);
}

// The escapes in the raw strings are JSON escapes, so the control characters appear only once the
// answer is parsed. One bad member refuses the whole answer, even when the access token beside it
// is good.
TEST_F(CredentialServiceTest, CredentialsOutsidePrintableAsciiOrOver64KiBAreRefusedAndNothingIsStoredOrSent) {
  struct Case {
    const char* name;
    std::string answer;
    const char* message;
  };
  // One byte over the limit: 64 * 1024 + 1 = 65537. The counterpart of exactly 65536 bytes further
  // down must be accepted.
  const std::string overLong(64 * 1024 + 1, 'x');
  const Case cases[] = {
      {"header line in the access token", R"({"access_token":"at-x\r\nX-Injected: yes","expires_in":60})",
       "Authentication failed: {access_token=***, expires_in=60}"},
      {"line feed in the refresh token", R"({"access_token":"at-1","refresh_token":"rt\n1","expires_in":60})",
       "Authentication failed: {access_token=***, refresh_token=***, expires_in=60}"},
      {"tab in the vault session", R"({"access_token":"at-1","vaultSession":"vs\t1","expires_in":60})",
       "Authentication failed: {access_token=***, vaultSession=***, expires_in=60}"},
      {"delete character", R"({"access_token":"at\u007f","expires_in":60})",
       "Authentication failed: {access_token=***, expires_in=60}"},
      {"non-ASCII letter", R"({"access_token":"at-\u00e9","expires_in":60})",
       "Authentication failed: {access_token=***, expires_in=60}"},
      {"NUL byte", R"({"access_token":"at\u0000x","expires_in":60})",
       "Authentication failed: {access_token=***, expires_in=60}"},
      // Printable, but more than a request header can carry: every later request would fail.
      {"access token over 64 KiB", R"({"access_token":")" + overLong + R"(","expires_in":60})",
       "Authentication failed: {access_token=***, expires_in=60}"},
      {"refresh token over 64 KiB", R"({"access_token":"at-1","refresh_token":")" + overLong + R"(","expires_in":60})",
       "Authentication failed: {access_token=***, refresh_token=***, expires_in=60}"},
      {"vault session over 64 KiB", R"({"access_token":"at-1","vaultSession":")" + overLong + R"(","expires_in":60})",
       "Authentication failed: {access_token=***, vaultSession=***, expires_in=60}"},
      {"access token of 10 MB", R"({"access_token":")" + std::string(10'000'000, 'x') + R"(","expires_in":60})",
       "Authentication failed: {access_token=***, expires_in=60}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The session is reloaded for each case with an earlier vault session, so the checks below can
    // tell a kept value from a replaced or dropped one.
    session(R"("clientId":"app","clientSecret":"s","clientCredentialsGrant":true,"vaultSession":"vs-0")");
    // Without this the requests of earlier cases would be counted in the size check below.
    sent->clear();
    answerJson(200, c.answer);
    try {
      credentials().aquireAccessToken();
      // Records the failure and goes on, so the remaining checks and cases still run; FAIL() would
      // leave the test.
      ADD_FAILURE() << "accepted";
    } catch (const IllegalStateException& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(sent->size(), 1u);  // the grant only: no look-up carries the token
    EXPECT_EQ(active().getAccessToken(), std::nullopt);
    EXPECT_EQ(active().getRefreshToken(), std::nullopt);
    EXPECT_EQ(active().getVaultSession(), "vs-0");
  }
  // Every printable ASCII character, blank and quote included, is a valid token character.
  std::string printable;
  // Runs from the blank, 0x20, to the tilde, 0x7E, which makes 95 characters. The bound 0x7F is
  // the delete character, refused in a case above.
  for (char c = 0x20; c < 0x7F; ++c) printable += c;
  EXPECT_TRUE(isCredentialText(printable));

  // 64 KiB itself is taken, for each of the three.
  const std::string longest(64 * 1024, 'y');
  session(R"("clientId":"app","clientSecret":"s","clientCredentialsGrant":true)");
  answerJson(200, R"({"access_token":")" + longest + R"(","refresh_token":")" + longest + R"(","vaultSession":")" +
                      longest + R"(","expires_in":60})");
  answerJson(200, R"({"$type":"client.OAuth2Client","links":[{"id":7,"rel":"self","href":"https://srv.test/c/7"}]})");
  EXPECT_EQ(credentials().aquireAccessToken(), longest);
  // The last request is the look-up of the client, so the longest token allowed is shown to fit in
  // a header behind "Bearer ".
  EXPECT_EQ(*sent->back().header("Authorization"), "Bearer " + longest);
  EXPECT_EQ(active().getRefreshToken(), longest);
  EXPECT_EQ(active().getVaultSession(), longest);
}

// The lifetime is missing, zero, negative, or a string instead of a number. The grant still
// succeeds, and the token, having no usable expiry, must not be taken for expired at the next
// call.
TEST_F(CredentialServiceTest, TokenWithoutUsableLifetimeServesTheRunWithoutNewGrants) {
  for (const char* lifetime : {"", R"(,"expires_in":0)", R"(,"expires_in":-5)", R"(,"expires_in":"60")"}) {
    sent->clear();
    session(R"("clientId":"app","clientSecret":"s","clientCredentialsGrant":true)");
    answerJson(200, std::string(R"({"access_token":"at-1")") + lifetime + "}");
    answer(jsonAnswer(200,
                      R"({"$type":"client.OAuth2Client","links":[{"id":7,"rel":"self","href":"https://srv.test/c/7"}],)"
                      R"("name":"Robot"})",
                      "application/json"));
    EXPECT_EQ(credentials().aquireAccessToken(), "at-1") << lifetime;
    // Moves the clock on, so a token stored as expiring at the moment it was fetched would be
    // replaced by the next call.
    now += std::chrono::seconds(5);
    EXPECT_EQ(credentials().aquireAccessToken(), "at-1") << lifetime;
    EXPECT_EQ(credentials().getVaultSession(true), std::nullopt);
    // The two requests are the grant and the look-up. Neither the second call for the token nor
    // the question for the vault session may add a third, though no vault session was found.
    EXPECT_EQ(sent->size(), 2u) << lifetime;
    // For a client the user name comes from "name", where an account gives "username"; the id is
    // again that of the self link.
    EXPECT_EQ(active().getUsername(), "Robot");
    EXPECT_EQ(active().getAuthPartyId(), 7);
  }
}

TEST_F(CredentialServiceTest, HugeLifetimeIsCappedSoTheExpiryStaysAFutureInstant) {
  // The second value is the largest signed 64-bit number, which would overflow when added to the
  // present time; the third fits no integer type, so it has to be capped before it is converted.
  for (const char* lifetime : {"1e12", "9223372036854775807", "1e300"}) {
    sent->clear();
    session(R"("clientId":"app","clientSecret":"s","clientCredentialsGrant":true)");
    answerJson(200, std::string(R"({"access_token":"at-1","expires_in":)") + lifetime + "}");
    answer(jsonAnswer(
        200, R"({"$type":"client.OAuth2Client","links":[{"id":7,"rel":"self","href":"https://srv.test/c/7"}]})",
        "application/json"));
    EXPECT_EQ(credentials().aquireAccessToken(), "at-1") << lifetime;
    // The cap is 100 years of 366 days, or 3,162,240,000 seconds. That is more than a 32-bit int
    // holds, hence the LL on the first factor. The check must come before the clock is moved
    // below.
    EXPECT_EQ(active().getAccessTokenExpiresAt(), now + std::chrono::seconds(100LL * 366 * 24 * 3600)) << lifetime;
    // 50 years of 365 days are 18,250 days, well within the cap of 36,600, so the token is still
    // served without a new request.
    now += std::chrono::hours(24 * 365 * 50);
    EXPECT_EQ(credentials().aquireAccessToken(), "at-1") << lifetime;
    EXPECT_EQ(sent->size(), 2u) << lifetime;
  }
}

// At the last day of the year 9999 the capped lifetime reaches past the four-digit years: the expiry is still a
// later instant, kept and written as such, and the token serves until then.
TEST_F(CredentialServiceTest, CappedLifetimeAtTheEndOfTheCalendar) {
  now = norix::marshalling::parseInstant("9999-12-31T23:59:59Z");
  session(R"("clientId":"app","clientSecret":"s","clientCredentialsGrant":true)");
  answerJson(200, R"({"access_token":"at-1","expires_in":1e300})");
  answer(jsonAnswer(200,
                    R"({"$type":"client.OAuth2Client","links":[{"id":7,"rel":"self","href":"https://srv.test/c/7"}]})",
                    "application/json"));
  EXPECT_EQ(credentials().aquireAccessToken(), "at-1");
  ASSERT_TRUE(active().getAccessTokenExpiresAt());
  // The cap adds 36,600 days. The next hundred years take 36,525 of them, with 25 leap days, and
  // 75 remain: 31 for January, 28 for February and 16 in March. The plus sign marks a year of more
  // than four digits.
  EXPECT_EQ(norix::marshalling::formatInstant(*active().getAccessTokenExpiresAt()), "+10100-03-16T23:59:59Z");
  // 99 years of 365 days are 36,135 days, still short of the 36,600 of the cap.
  now += std::chrono::hours(24 * 365 * 99);
  EXPECT_EQ(credentials().aquireAccessToken(), "at-1");
  EXPECT_EQ(sent->size(), 2u);
}

// The grant itself is good, so the failure comes from the second answer: without a self link there
// is no address or id to store for the signed-in party.
TEST_F(CredentialServiceTest, LookUpWithoutSelfLinkFails) {
  session(R"("clientId":"app","clientSecret":"s","clientCredentialsGrant":true)");
  answerJson(200, R"({"access_token":"at-1","expires_in":60})");
  answerJson(200, R"({"$type":"client.OAuth2Client","name":"Robot"})");
  EXPECT_THROW(credentials().aquireAccessToken(), IllegalStateException);
}

// The token ran out at 09:00, half an hour before the clock. Asked with false, the service returns
// the stored vault session whatever the expiry; asked with true, it returns none or fetches a new
// one, depending on the secret. The false call comes first, to see the session before the other
// can touch it.
TEST_F(CredentialServiceTest, VaultSessionOfAnExpiredTokenIsDroppedWithoutSecretAndRenewedWithOne) {
  session(R"("clientId":")" + kBuiltIn +
          R"(","accessToken":"at-0","accessTokenExpiresAt":"2026-03-01T09:00:00Z","vaultSession":"vs-0")");
  EXPECT_EQ(credentials().getVaultSession(false), "vs-0");
  EXPECT_EQ(credentials().getVaultSession(true), std::nullopt);
  EXPECT_TRUE(sent->empty());

  session(R"("clientId":"app","clientSecret":"s","clientCredentialsGrant":true,"accessToken":"at-0",)"
          R"("accessTokenExpiresAt":"2026-03-01T09:00:00Z","vaultSession":"vs-0")");
  answerJson(200, R"({"access_token":"at-1","expires_in":60,"vaultSession":"vs-1"})");
  answerJson(200, R"({"$type":"client.OAuth2Client","links":[{"id":7,"rel":"self","href":"https://srv.test/c/7"}]})");
  EXPECT_EQ(credentials().getVaultSession(true), "vs-1");
}

// A token still good for an hour does not help: a custom client without a secret is refused, and
// the stored token stays as it was.
TEST_F(CredentialServiceTest, UnlockNeedsASecretForACustomClientAndFetchesANewToken) {
  session(R"("clientId":"app","accessToken":"at-0","accessTokenExpiresAt":"2026-03-01T10:30:00Z")");
  try {
    credentials().unlockVault(std::nullopt);
    FAIL();
  } catch (const IllegalStateException& e) {
    EXPECT_STREQ(e.what(), "Cannot unlock vault, no secret stored/given.");
  }
  EXPECT_EQ(active().getAccessToken(), "at-0");
  // Read by the unlock below, where "-" stands for asking on the input after a prompt. The line
  // end does not become part of the stored secret.
  in.str("s3cret\n");
  answerJson(200, kDevice);
  answerJson(200, R"({"access_token":"at-1","expires_in":60,"vaultSession":"vs-1"})");
  answer(jsonAnswer(200, kAccount, "application/json"));
  credentials().unlockVault("-");
  EXPECT_EQ(out.str(), "Secret: ");
  EXPECT_EQ(active().getClientSecret(), "s3cret");
  EXPECT_EQ(active().getVaultSession(), "vs-1");
  // Locking clears the vault session; no answer is queued for it, as none is needed.
  credentials().lockVault();
  EXPECT_EQ(active().getVaultSession(), std::nullopt);
}

// Relies on the empty credentials file of SetUp(): each of the three calls needs an active session
// and must throw.
TEST_F(CredentialServiceTest, WithoutSessionUnlockAndLockFail) {
  EXPECT_THROW(credentials().unlockVault(std::nullopt), IllegalStateException);
  EXPECT_THROW(credentials().lockVault(), IllegalStateException);
  EXPECT_THROW(credentials().aquireAccessToken(), IllegalStateException);
}

// --- choosing the session --------------------------------------------------------------------------------

class SessionChoiceTest : public CredentialServiceTest {
 protected:
  // Three sessions with 4 active and also the highest index, so a new one gets 5. Sessions 4 and 2
  // share the target "T" but differ in server and client, which lets the tests see by what a match
  // is decided.
  void stored() {
    write(R"({"lastActive":4,"credentials":{)"
          R"("1":{"index":1,"uri":"https://a.test/","clientId":")" +
          kBuiltIn +
          R"("},)"
          R"("4":{"index":4,"uri":"https://b.test/","clientId":")" +
          kBuiltIn +
          R"(","targetClientId":"T"},)"
          R"("2":{"index":2,"uri":"https://c.test/","clientId":"app","targetClientId":"T"}}})");
  }
  // Reloads the three sessions before each choice, so no result depends on an earlier call and a
  // new session is numbered 5 each time.
  std::int32_t choose(std::optional<std::string> uri, std::optional<std::string> clientId,
                      std::optional<std::string> target, std::optional<bool> grant = std::nullopt) {
    stored();
    credentials().initActiveCredential(uri, clientId, target, grant);
    return active().getIndex();
  }
};

TEST_F(SessionChoiceTest, TakesOrCreatesTheSessionOfTheKey) {
  // The missing client id stands for the built-in client, which is the one session 1 has.
  EXPECT_EQ(choose("https://a.test/", std::nullopt, std::nullopt), 1);
  // Another letter case or a missing "/" is another key; a new session gets the highest index + 1.
  EXPECT_EQ(choose("https://A.test/", std::nullopt, std::nullopt), 5);
  EXPECT_EQ(choose("https://a.test", std::nullopt, std::nullopt), 5);
  // The grant flag is part of the key: session 1 has this address and client but not the grant, so
  // a new session is made.
  EXPECT_EQ(choose("https://a.test/", std::nullopt, std::nullopt, true), 5);
  EXPECT_TRUE(active().isClientCredentialsGrant());
  // Without address and client id the active session stays, whatever the grant flag says.
  EXPECT_EQ(choose(std::nullopt, std::nullopt, std::nullopt, true), 4);
  // An address outside US-ASCII is keyed in its ASCII form.
  EXPECT_EQ(choose("https://\xC3\xA9.test/", std::nullopt, std::nullopt), 5);
  EXPECT_EQ(active().getUri(), "https://%C3%A9.test/");
}

TEST_F(SessionChoiceTest, TargetClientSessionMatchesTheGivenServerAndClient) {
  // Sessions 4 and 2 both have this target; the active one is preferred.
  EXPECT_EQ(choose(std::nullopt, std::nullopt, "T"), 4);       // the active one
  // Session 2 belongs to "app", so with a target a missing client id matches another client too,
  // instead of standing for the built-in one.
  EXPECT_EQ(choose("https://c.test/", std::nullopt, "T"), 2);  // the one of that server
  // Session 4 has the server but the built-in client, and session 2 has the client but another
  // server. Matching half of what was given is not enough.
  EXPECT_EQ(choose("https://b.test/", "app", "T"), 5);         // none of that client there: new
  EXPECT_EQ(active().getUri(), "https://b.test/");
  EXPECT_EQ(active().getClientId(), "app");
  EXPECT_EQ(choose(std::nullopt, "app", "T"), 2);
  // Session 1 is on this server but has no target, so it is not reused for "U".
  EXPECT_EQ(choose("https://a.test/", std::nullopt, "U"), 5);
  EXPECT_EQ(active().getTargetClientId(), "U");
}

TEST_F(SessionChoiceTest, FirstSessionGetsIndexOne) {
  credentials().initActiveCredential("https://a.test/", std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(active().getIndex(), 1);
  EXPECT_EQ(active().getClientId(), kBuiltIn);
}

TEST_F(SessionChoiceTest, LoginChecksComeBeforeAnyChange) {
  try {
    credentials().login(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    FAIL();
  } catch (const IllegalStateException& e) {
    EXPECT_STREQ(e.what(), "URI is required to login.");
  }
  stored();
  try {
    // The address is new, so a check made too late would show as a new active session; the active
    // index must still be 4 afterwards.
    credentials().login("https://z.test/", std::nullopt, std::nullopt, std::nullopt, true, "T");
    FAIL();
  } catch (const IllegalStateException& e) {
    EXPECT_STREQ(e.what(), "Client authentication cannot be combined with a target client.");
  }
  EXPECT_EQ(active().getIndex(), 4);
  EXPECT_TRUE(sent->empty());
}

// The client's need of a secret is known only once the session is chosen; a refused secret undoes the choice, so
// that the end of the run stores no new session and keeps the active one.
TEST_F(SessionChoiceTest, RefusedSecretUndoesTheChoice) {
  stored();
  try {
    // The byte 0xFF occurs in no UTF-8 text. Address and client match no stored session, so the
    // choice creates one before the secret is refused.
    credentials().login("https://z.test/", "app", "s\xFF", true, true, std::nullopt);
    FAIL();
  } catch (const norix::commons::IllegalArgumentException& e) {
    EXPECT_STREQ(e.what(), "The client secret is not UTF-8 text.");
  }
  EXPECT_EQ(active().getIndex(), 4);
  EXPECT_EQ(active().getUri(), "https://b.test/");
  // Three is the number stored at the start: the new session is removed again, not merely made
  // inactive.
  EXPECT_EQ(credentials().getAllCredentials().size(), 3u);
  EXPECT_TRUE(sent->empty());
}

}  // namespace
}  // namespace orvane::cli::rest::testing
