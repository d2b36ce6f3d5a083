// The status report for every kind of session, with the clock fixed.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/BuildSettings.h"
#include "cli/CLIEnvironment.h"
#include "cli/OrvaneCLI.h"
#include "cli/Services.h"
#include "cli_test_fixture.h"

namespace orvane::cli {
namespace {

namespace fs = std::filesystem;
using norix::marshalling::parseInstant;

// Writes a hand-made credentials file, fixes the clock, runs the status command and compares the
// report. The members a session has decide its lines: client ID, target client and grant flag
// choose the type and which details follow, and the expiry measured against the fixed clock
// decides between valid and expired. Sessions are passed as bare JSON members, so a test can leave
// one out and see how its absence is reported.
const std::string kBuiltIn = build::kBuiltInClientId;

class Status : public fixture::TemporaryHome<> {
 protected:
  // Runs status over the given sessions (JSON members by index) with the clock at 2026-06-01T12:00:00Z.
  std::string status(const std::string& sessions, const std::string& lastActive = "") {
    fs::create_directories(home / ".orvane");
    // An empty lastActive leaves the member out altogether, which gives a store without an active
    // session.
    std::ofstream(home / ".orvane" / "credentials.json")
        << "{" << (lastActive.empty() ? "" : "\"lastActive\":" + lastActive + ",") << "\"credentials\":{" << sessions
        << "}}";
    std::ostringstream out, err;
    std::istringstream in;
    // exec takes no clock, so it is set beforehand on the shared environment that the command
    // reads.
    Services::instance().getEnv().setClock([] { return parseInstant("2026-06-01T12:00:00Z"); });
    EXPECT_EQ(OrvaneCLI().exec({"status"}, out, err, in), 0);
    EXPECT_EQ(err.str(), "");
    return out.str();
  }
};

TEST_F(Status, NoSessionsIsDisconnected) { EXPECT_EQ(status(""), "Status: disconnected\n"); }

// The built-in client gets no line about a client secret. The vault has no expiry of its own in
// the file; its line repeats that of the access token.
TEST_F(Status, UserOfTheBuiltInClient) {
  EXPECT_EQ(
      status(
          R"("1":{"index":1,"uri":"https://a.example","clientId":")" + kBuiltIn +
              R"(","username":"ann","accessToken":"t","accessTokenExpiresAt":"2026-12-19T10:37:11Z","vaultSession":"v"})",
          "1"),
      "Session #1 (active)\n"
      "Status: connected to https://a.example\n"
      "  Type: user authenticated on default CLI\n"
      "  Client ID: " +
          kBuiltIn +
          "\n"
          "  User logged in: ann\n"
          "  Access token: valid until 2026-12-19T10:37:11Z\n"
          "  Vault: valid until 2026-12-19T10:37:11Z\n");
}

// The expiry lies a quarter of a second after the clock, so fractions count in the comparison. The
// stored username is not reported for this grant, and the secret is what makes the vault line say
// that it is extended on demand.
TEST_F(Status, ClientCredentialsWithAStoredSecret) {
  EXPECT_EQ(
      status(
          R"("4":{"index":4,"uri":"https://b.example/","clientId":"app","clientSecret":"s","clientCredentialsGrant":true,"storeSecret":true,"username":"robot","accessToken":"t","accessTokenExpiresAt":"2026-06-01T12:00:00.250Z","vaultSession":"v"})"),
      "Session #4\n"
      "Status: connected to https://b.example/\n"
      "  Type: client credentials grant\n"
      "  Client ID: app\n"
      "  Client Secret: stored\n"
      "  Access token: valid until 2026-06-01T12:00:00.250Z\n"
      "  Vault: valid until 2026-06-01T12:00:00.250Z, extended on demand\n");
}

// Sessions for a target client show neither a user line nor a vault line. The first token ended
// one second before the clock and is expired; the second session has no token at all, which is
// reported as not available. An empty line separates the two sessions.
TEST_F(Status, TargetClientSessionsEndWithTheirAccessToken) {
  EXPECT_EQ(status(R"("1":{"index":1,"uri":"https://a.example","clientId":")" + kBuiltIn +
                       R"(","targetClientId":"other","accessToken":"t","accessTokenExpiresAt":"2026-06-01T11:59:59Z"},)"
                       R"("3":{"index":3,"uri":"https://a.example","clientId":"custom","targetClientId":"other"})",
                   "3"),
            "Session #1\n"
            "Status: connected to https://a.example\n"
            "  Type: user authenticated on target clien, default CLI\n"
            "  Client ID: " +
                kBuiltIn +
                "\n"
                "  Authenticated for: other\n"
                "  Access token: expired\n"
                "\n"
                "Session #3 (active)\n"
                "Status: connected to https://a.example\n"
                "  Type: user authenticated on target client, custom CLI client\n"
                "  Client ID: custom\n"
                "  Client Secret: not stored\n"
                "  Authenticated for: other\n"
                "  Access token: not available\n");
}

// An absent client ID does not match the built-in one, so session 7 counts as one of a custom
// client. Its missing address and client ID are printed as null, while a missing username becomes
// <unknown>.
TEST_F(Status, ASessionOfAFailedLoginAndAbsentTexts) {
  EXPECT_EQ(status(R"("2":{"index":2,"uri":"https://c.example","clientId":")" + kBuiltIn + R"("},"7":{"index":7})"),
            "Session #2\n"
            "Status: connected to https://c.example\n"
            "  Type: user authenticated on default CLI\n"
            "  Client ID: " +
                kBuiltIn +
                "\n"
                "  User logged in: <unknown>\n"
                "  Access token: not available\n"
                "  Vault: not available\n"
                "\n"
                "Session #7\n"
                "Status: connected to null\n"
                "  Type: user authenticated on custom CLI client\n"
                "  Client ID: null\n"
                "  Client Secret: not stored\n"
                "  User logged in: <unknown>\n"
                "  Access token: not available\n"
                "  Vault: not available\n");
}

TEST_F(Status, SessionsAreListedByIndexAndTheActiveOneIsMarked) {
  // Session 9 comes first in the file but must be listed second.
  auto text = status(R"("9":{"index":9,"uri":"https://z"},"2":{"index":2,"uri":"https://y"})", "9");
  EXPECT_EQ(text.find("Session #2\n"), 0u);
  EXPECT_NE(text.find("\n\nSession #9 (active)\n"), std::string::npos);
}

TEST_F(Status, VaultStates) {
  // A stored secret turns an ended vault session into one that is unlocked on demand; without the
  // secret it is expired. The bounds are tight: an expiry equal to the clock, 12:00:00, still
  // counts as valid, and so does one a single nanosecond later.
  struct Case {
    const char* session;
    const char* vault;
  } cases[] = {
      {R"("clientSecret":"s")", "unlocked on demand"},
      {R"("clientSecret":"s","vaultSession":"v","accessToken":"t","accessTokenExpiresAt":"2026-06-01T11:00:00Z")",
       "unlocked on demand"},
      {R"("clientSecret":"s","vaultSession":"v","accessToken":"t","accessTokenExpiresAt":"2026-06-01T12:00:00Z")",
       "valid until 2026-06-01T12:00:00Z, extended on demand"},
      {R"("vaultSession":"v","accessToken":"t","accessTokenExpiresAt":"2026-06-01T11:00:00Z")", "expired"},
      {R"("vaultSession":"v","accessToken":"t","accessTokenExpiresAt":"2026-06-01T12:00:00.000000001Z")",
       "valid until 2026-06-01T12:00:00.000000001Z"},
      // Only an edited file holds a token or vault session without an expiry: taken as passed.
      {R"("vaultSession":"v","accessToken":"t")", "expired"},
  };
  for (const auto& c : cases) {
    // The fragment completes the session object, so it must begin with a member and must not close
    // the brace.
    auto text = status(std::string(R"("1":{"index":1,"uri":"https://a","clientId":"app",)") + c.session + "}");
    EXPECT_NE(text.find(std::string("  Vault: ") + c.vault + "\n"), std::string::npos) << c.session << "\n" << text;
  }
}

}  // namespace
}  // namespace orvane::cli
