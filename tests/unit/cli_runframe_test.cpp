// The run frame: which status each kind of command line ends with, what goes to which stream, and that the
// sessions are written back whenever the inner run returns.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/CLIEnvironment.h"
#include "cli/OrvaneCLI.h"
#include "cli/OrvaneModel.h"
#include "cli/Services.h"
#include "cli/parser/HelpGenerator.h"
#include "cli/platform/SystemProperties.h"
#include "cli_test_fixture.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli {
namespace {

namespace fs = std::filesystem;
using norix::commons::IOException;
using norix::commons::RuntimeException;

// Runs whole command lines in-process through OrvaneCLI::exec with string streams, then checks the
// returned status, the text on each stream and the credentials file left in a temporary home. The
// fixture clears both captures before a run, so the expectations cover the latest run only, while
// the file on disk carries over between the runs of one test. Expected help text comes from
// HelpGenerator, so those checks compare which topic is shown and not its wording. A stream buffer
// that refuses every character plays an output that cannot be written.
struct FailingBuf : std::streambuf {
  int_type overflow(int_type) override { return traits_type::eof(); }
};

class RunFrame : public fixture::TemporaryHome<> {
 protected:
  // With a null output the text lands in out; a test that passes its own stream finds out empty
  // afterwards. Standard input is an empty stream, so a command that read from it would meet the
  // end at once.
  int run(const std::vector<std::string>& words, std::ostream* output = nullptr) {
    out.str("");
    err.str("");
    std::istringstream in;
    return OrvaneCLI().exec(words, output ? *output : out, err, in);
  }
  static std::string help(const std::vector<std::string>& words) {
    auto model = buildProgramModel();
    std::ostringstream text;
    parser::HelpGenerator(model).write(text, words, false);
    return text.str();
  }
  // A file that does not exist gives an empty string, because the unopened stream yields no
  // characters.
  std::string readCredentials() const {
    std::ifstream in(credentialsFile());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void storeCredentials(const std::string& text) {
    fs::create_directories(credentialsFile().parent_path());
    std::ofstream(credentialsFile()) << text;
  }

  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(RunFrame, StatusesOfHelpAndOfLinesWithoutACommand) {
  struct Case {
    std::vector<std::string> words;
    int status;
    // The topic whose help must appear; an empty list means the top-level help. Command names
    // match by case, and an option in front of the command is not accepted, so both lines end with
    // 2.
    std::vector<std::string> helpWords;
  } cases[] = {
      {{}, 2, {}},
      {{"help"}, 0, {}},
      {{"help", "vault"}, 0, {"vault"}},
      {{"help", "vault", "read"}, 0, {"vault", "read"}},
      {{"help", "status", "--verbose"}, 0, {"status"}},
      {{"HELP", "status"}, 2, {}},
      {{"--verbose", "status"}, 2, {}},
      {{"nothing"}, 2, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.words), c.status) << (c.words.empty() ? "" : c.words.front());
    EXPECT_EQ(out.str(), help(c.helpWords));
    // These lines print no message even where the status is 2, unlike the usage errors of the next
    // test.
    EXPECT_EQ(err.str(), "");
  }
}

TEST_F(RunFrame, UsageErrorShowsMessageEmptyLineAndTheHelpOfTheWords) {
  struct Case {
    std::vector<std::string> words;
    std::string message;
    std::vector<std::string> helpWords;
  } cases[] = {
      {{"vault"}, "No command given for the group 'vault'", {"vault"}},
      {{"vault", "read", "--bogus"}, "Unknown option: '--bogus'", {"vault", "read", "--bogus"}},
      {{"status", "--verbose", "--verbose"}, "Option '--verbose' may be given only once", {"status"}},
      {{"switch"}, "Required arguments are missing: '--index'", {"switch"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.words), 2);
    EXPECT_EQ(err.str(), c.message + "\n\n");
    EXPECT_EQ(out.str(), help(c.helpWords));
    // The sessions are written back after a usage error too.
    EXPECT_EQ(readCredentials(), R"({"credentials":{}})");
  }
}

// The stored session lacks the two flags and the file afterwards has both as false, which shows
// that the store was rewritten in the program's form although the command failed.
TEST_F(RunFrame, AFailingCommandReportsItsFailureAndStillWritesTheSessions) {
  storeCredentials(R"({"lastActive":2,"credentials":{"2":{"index":2,"uri":"https://a.example"}}})");
  EXPECT_EQ(run({"switch", "--index", "7"}), 1);
  EXPECT_EQ(err.str(), "IllegalArgumentException:Session 7 does not exist.\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(
      readCredentials(),
      R"({"lastActive":2,"credentials":{"2":{"index":2,"uri":"https://a.example","clientCredentialsGrant":false,"storeSecret":false}}})");
}

TEST(RunFrameReport, OneLinePerCauseWithNullForAMissingMessage) {
  std::ostringstream err;
  auto failure = std::make_exception_ptr(
      RuntimeException(std::string("outer"), std::make_exception_ptr(IOException(std::nullopt))));
  // The chain is followed from the outer exception to its cause, one line for each as kind, colon
  // and message.
  OrvaneCLI::reportFailure(err, failure);
  EXPECT_EQ(err.str(), "RuntimeException:outer\nIOException:null\n");
}

TEST(RunFrameReport, ControlCharactersOfMessagesAreShownEscaped) {
  std::ostringstream err;
  // The message carries an escape byte, a bell and a carriage return, which a terminal would act
  // on if they were printed raw. In the cause, the bytes C2 9B are the UTF-8 form of the control
  // character U+009B, so it is shown by code point and not by byte. A plain std::runtime_error is
  // reported under the kind RuntimeException.
  auto failure =
      std::make_exception_ptr(RuntimeException(std::string("Full error is <p>\x1b]0;title\x07\r\n</p>"),
                                               std::make_exception_ptr(std::runtime_error("bad \xc2\x9b 2J"))));
  OrvaneCLI::reportFailure(err, failure);
  // The line feed is the message's own line (server parts are escaped where a message is built); the carriage
  // return is not.
  EXPECT_EQ(err.str(),
            "RuntimeException:Full error is <p>\\x1B]0;title\\x07\\x0D\n</p>\n"
            "RuntimeException:bad \\u009B 2J\n");
}

TEST_F(RunFrame, AFailedWriteToStandardOutputEndsWithStatusOne) {
  FailingBuf broken;
  std::ostream brokenOut(&broken);
  EXPECT_EQ(run({"status"}, &brokenOut), 1);
  EXPECT_EQ(err.str(), "IOException:Error writing to standard output\n");

  // A second stream over the same buffer, since the first one keeps its error state from the run
  // before.
  std::ostream brokenHelp(&broken);
  EXPECT_EQ(run({"help"}, &brokenHelp), 1);
  EXPECT_EQ(err.str(), "RuntimeException:Error generating usage documentation\nIOException:Write failed\n");
}

TEST_F(RunFrame, AFailedWriteOfTheSessionsEscapesTheRun) {
  // A regular file where a parent directory is needed makes the write fail for the superuser too,
  // whom permission bits would not stop.
  fs::path blocker = home / "not-a-directory";
  std::ofstream(blocker) << "x";
  platform::SystemProperties::instance().set("orvane.config", (blocker / "config").string());
  try {
    // The failure leaves exec as an exception and not as a status, so the caller of exec has to
    // handle it.
    run({"status"});
    FAIL() << "the write failure did not escape";
  } catch (const RuntimeException& e) {
    EXPECT_NE(e.message()->find("Cannot write the credentials file"), std::string::npos);
    EXPECT_TRUE(e.cause());
  }
  // The command itself ran (the store was empty, so it reported that).
  EXPECT_EQ(out.str(), "Status: disconnected\n");
}

TEST_F(RunFrame, TheFirstRunOfAnyCommandCreatesTheDirectoryAndAnEmptyStore) {
  EXPECT_EQ(run({"help"}), 0);
  EXPECT_EQ(fs::status(home / ".orvane").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(credentialsFile()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(readCredentials(), R"({"credentials":{}})");
}

TEST_F(RunFrame, VerboseIsOffUntilTheCommandTurnsItOn) {
  // The environment is shared by the whole process, so a value left by an earlier run must be
  // reset when the next run begins.
  Services::instance().getEnv().setVerbose(true);
  run({"status"});
  EXPECT_FALSE(Services::instance().getEnv().isVerbose());
  run({"status", "--verbose"});
  EXPECT_TRUE(Services::instance().getEnv().isVerbose());
}

}  // namespace
}  // namespace orvane::cli
