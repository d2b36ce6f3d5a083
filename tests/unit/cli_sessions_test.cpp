// switch, logout and the end step over stored sessions, through the run frame.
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

// Starts each Sessions test from a file with sessions 1 and 4, of which 4 is active, runs switch,
// logout or status, and compares the file afterwards. A run also writes the store back at its end,
// so the expected text shows the effect of the command together with that of the end step. Session
// 4 holds a secret with storeSecret false: whether the secret is still there tells if the session
// was active when the run ended.
const std::string kTwo =
    R"({"lastActive":4,"credentials":{"1":{"index":1,"uri":"https://a","clientCredentialsGrant":false,"storeSecret":false},)"
    R"("4":{"index":4,"uri":"https://b","clientSecret":"drop-me","clientCredentialsGrant":false,"storeSecret":false}}})";

class Sessions : public fixture::TemporaryHome<> {
 protected:
  void SetUp() override {
    TemporaryHome::SetUp();
    fs::create_directories(configDirectory());
    std::ofstream(file()) << kTwo;
  }
  fs::path file() const { return credentialsFile(); }
  std::string contents() const {
    std::ifstream in(file());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  int run(const std::vector<std::string>& words) {
    out.str("");
    err.str("");
    std::istringstream in;
    return OrvaneCLI().exec(words, out, err, in);
  }
  std::ostringstream out, err;
};

// Session 4 keeps its secret here, because session 1 is the active one by the time the run ends.
TEST_F(Sessions, SwitchRecordsTheChosenSessionAsLastActive) {
  EXPECT_EQ(run({"switch", "--index", "1"}), 0);
  EXPECT_EQ(out.str() + err.str(), "");
  EXPECT_EQ(
      contents(),
      R"({"lastActive":1,"credentials":{"1":{"index":1,"uri":"https://a","clientCredentialsGrant":false,"storeSecret":false},)"
      R"("4":{"index":4,"uri":"https://b","clientSecret":"drop-me","clientCredentialsGrant":false,"storeSecret":false}}})");
}

// A command that only reports still changes the file: the end step drops the secret of session 4.
TEST_F(Sessions, TheActiveSessionLosesASecretThatIsNotToBeKept) {
  EXPECT_EQ(run({"status"}), 0);
  EXPECT_EQ(
      contents(),
      R"({"lastActive":4,"credentials":{"1":{"index":1,"uri":"https://a","clientCredentialsGrant":false,"storeSecret":false},)"
      R"("4":{"index":4,"uri":"https://b","clientCredentialsGrant":false,"storeSecret":false}}})");
}

TEST_F(Sessions, SwitchToAMissingIndexChangesNothing) {
  EXPECT_EQ(run({"switch", "--index=2"}), 1);
  EXPECT_EQ(err.str(), "IllegalArgumentException:Session 2 does not exist.\n");
  // Only the start of the file is compared, so this says nothing about the secret of session 4.
  EXPECT_NE(contents().find(R"({"lastActive":4,)"), std::string::npos);
}

TEST_F(Sessions, LogoutOfTheActiveSessionLeavesNoneActive) {
  EXPECT_EQ(run({"logout"}), 0);
  EXPECT_EQ(out.str() + err.str(), "");
  EXPECT_EQ(
      contents(),
      R"({"credentials":{"1":{"index":1,"uri":"https://a","clientCredentialsGrant":false,"storeSecret":false}}})");
  // Session 1 is still stored, but logout without an index does not fall back to it.
  EXPECT_EQ(run({"logout"}), 1);
  EXPECT_EQ(err.str(), "IllegalArgumentException:No active session to logout.\n");
}

TEST_F(Sessions, LogoutOfAnotherIndexKeepsTheActiveOne) {
  EXPECT_EQ(run({"logout", "--index", "1"}), 0);
  EXPECT_EQ(
      contents(),
      R"({"lastActive":4,"credentials":{"4":{"index":4,"uri":"https://b","clientCredentialsGrant":false,"storeSecret":false}}})");
  // An index without a session is no failure for logout, whereas switch ends with status 1.
  EXPECT_EQ(run({"logout", "--index", "99"}), 0);
  EXPECT_EQ(out.str() + err.str(), "");
}

TEST_F(Sessions, LogoutOfAllDeletesTheFileAndTheNextRunWritesAnEmptyStore) {
  // With both options given, --all wins: session 4 goes as well, and the file with it.
  EXPECT_EQ(run({"logout", "--all", "--index", "1"}), 0);
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(run({"status"}), 0);
  EXPECT_EQ(out.str(), "Status: disconnected\n");
  EXPECT_EQ(contents(), R"({"credentials":{}})");
}

TEST_F(Sessions, ALastActiveIndexWithoutASessionMeansNoneIsActive) {
  std::ofstream(file()) << R"({"lastActive":3,"credentials":{"1":{"index":1,"uri":"https://a"}}})";
  EXPECT_EQ(run({"logout"}), 1);
  EXPECT_EQ(err.str(), "IllegalArgumentException:No active session to logout.\n");
  // The dangling index stays in the file; it is not cleared by the failed logout.
  EXPECT_NE(contents().find(R"({"lastActive":3,)"), std::string::npos);
}

using Version = fixture::TemporaryHome<>;

TEST_F(Version, FirstLineNamesTheBuild) {
  std::ostringstream out, err;
  std::istringstream in;
  EXPECT_EQ(OrvaneCLI().exec({"version"}, out, err, in), 0);
  // An empty build id is reported as a local build, and the test makes the same choice so that it
  // holds for either kind of build.
  std::string id = build::kBuildId;
  EXPECT_EQ(out.str(), "CLI version: " + (id.empty() ? std::string("Local build") : id) + "\n");
}

}  // namespace
}  // namespace orvane::cli
