// The parser against a small model of its own (to see the values it stores) and against the program's model
// (to see which command lines are usage errors).
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "cli/AbstractOrvaneOutputCommand.h"
#include "cli/OrvaneHelp.h"
#include "cli/OrvaneModel.h"
#include "cli/parser/CommandLineParser.h"
#include "cli/parser/ParseException.h"
#include "servicecontract/model/vault/VaultSecretType.h"

namespace orvane::cli::parser {
namespace {

using norix::marshalling::Uuid;

// A command with options of many kinds, each bound in declare to a member, so that a parse writes
// its values straight into this object. The initial values are what a test sees when an option is
// not given: minutes stays 60, while tri, text and the other optionals stay empty and so differ
// from a given false or an empty text.
struct Probe : OrvaneCommand {
  bool flag = false;
  std::optional<bool> tri;
  std::optional<std::string> text;
  std::optional<std::int32_t> number;
  std::int32_t minutes = 60;
  std::optional<Uuid> id;
  std::optional<std::string> kind;
  std::optional<servicecontract::model::vault::VaultSecretType> secret;
  std::optional<std::string> output;
  bool all = false;
  bool a = false, b = false;
  void declare(CommandOptions& o) override {
    o.flag("--flag", flag, "A flag.").once();
    o.flag("--tri", tri, "Absent unless given.").once();
    o.value("--text", text, "Text.").once();
    o.value("--number", number, "Number.").once();
    // Both ends belong to the range: 1 and 720 are taken, 0 and 721 are refused. The bounds apply
    // to a given value; the member's own 60 is the default.
    o.value("--minutes", minutes, "Minutes.").range(1, 720).once();
    // The usual text of a UUID has 36 characters, 32 hex digits and 4 hyphens. A shortened one
    // such as 1-1-1-1-1, with 9, is refused.
    o.value("--id", id, "Id.").exactLength(36).once();
    // Matched without regard to case and stored as spelled here: the word file gives FILE. The
    // allowedValues of --output are compared exactly instead, so JSON is refused there.
    o.enumeration("--kind", kind, {"PASSWORD", "FILE"}, "Kind.").once();
    o.enumeration("--secret", secret, "A contract enumeration.").once();
    o.value("--output", output, "Output.").allowedValues({"json", "plain"}).once();
    // The one option here without once(): giving it three times is no error and leaves the member
    // true.
    o.flag("--all", all, "Repeatable.");
    // --a and --b share the group key "ab". Giving neither is a usage error, and so is giving
    // both, which is why ProbeParse::parse adds --a to each line.
    o.flag("--a", a, "One of.").oneOf("ab").once();
    o.flag("--b", b, "One of.").oneOf("ab").once();
  }
  void run() override {}
};

// Has a single option that must be given, and is registered outside any group, so that a missing
// option and a command named by one word can be tested.
struct Required : OrvaneCommand {
  std::int32_t index = 0;
  void declare(CommandOptions& o) override { o.value("--index", index, "Index.").require().once(); }
  void run() override {}
};

// Builds one group with one command, and two commands that stand alone. The default command is
// given by name and is one of the latter. Help needs the model itself to be constructed, so it has
// a creating function of its own in place of command<T>.
ProgramModel probeModel() {
  ProgramModel p;
  p.name = "prog";
  p.description = "Probe";
  p.defaultCommand = "help";
  p.groups.push_back(GroupModel{"grp", "A group", Visibility::Shown, {command<Probe>("probe", "Probes.")}});
  p.commands.push_back(command<Required>("req", "Needs --index."));
  p.commands.push_back(CommandModel{
      "help", "Help.", Visibility::Shown,
      [](const ProgramModel& m) -> std::unique_ptr<OrvaneCommand> { return std::make_unique<OrvaneHelp>(m); }});
  return p;
}

// Keeps the last parse result, since the command that a test looks at is owned by it. The result
// is declared after the model and is therefore destroyed before it.
class ProbeParse : public ::testing::Test {
 protected:
  ProgramModel model = probeModel();
  // Turns the words into a full line for the probe command: {"--flag"} becomes grp probe --flag
  // --a. The reference returned points into result, so the next call that succeeds ends its life;
  // read what is needed before parsing again. Were another command chosen, the cast would throw
  // std::bad_cast and fail the test.
  Probe& parse(std::vector<std::string> words) {
    words.insert(words.begin(), {"grp", "probe"});
    words.push_back("--a");
    result = CommandLineParser(model).parse(words);
    return dynamic_cast<Probe&>(*result.command);
  }
  ParseResult result;
};

TEST_F(ProbeParse, ValuesFromTheNextWordOrAfterEquals) {
  // The equals form carries a negative number, and the UUID is given in upper case because it is
  // expected back in lower case.
  auto& p = parse({"--text", "hello world", "--number=-12", "--id", "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"});
  EXPECT_EQ(p.text, "hello world");
  EXPECT_EQ(p.number, -12);
  EXPECT_EQ(p.id->str(), "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
  EXPECT_EQ(p.minutes, 60);
  EXPECT_FALSE(p.tri.has_value());
  EXPECT_FALSE(p.flag);
}

TEST_F(ProbeParse, AValueMayBeginWithADashUnlessItIsAnOptionOfTheCommand) {
  EXPECT_EQ(parse({"--text", "-"}).text, "-");
  EXPECT_EQ(parse({"--text", "--not-an-option"}).text, "--not-an-option");
  // Nothing after the equals sign is a value, the empty text, and not a missing one.
  EXPECT_EQ(parse({"--text="}).text, "");
  // Without this rule a forgotten value would swallow the following option unnoticed. An option
  // with its value attached, as --number=3, is recognized too.
  EXPECT_THROW(parse({"--text", "--flag"}), ParseException);
  EXPECT_THROW(parse({"--text", "--number=3"}), ParseException);
  // Here the word that follows is the --a that parse adds, an option of the command, so --text is
  // left without a value.
  EXPECT_THROW(parse({"--text"}), ParseException);
}

TEST_F(ProbeParse, FlagsAndEnumerations) {
  // p is read completely before the next parse below replaces the command it refers to.
  auto& p = parse({"--flag", "--tri", "--kind", "file", "--all", "--all", "--all"});
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.tri, true);
  EXPECT_EQ(p.kind, "FILE");
  EXPECT_TRUE(p.all);
  // A given false is stored as false, which differs from the empty optional of an option that was
  // not given.
  EXPECT_EQ(parse({"--tri=false"}).tri, false);
  EXPECT_EQ(parse({"--kind=PASSWORD"}).kind, "PASSWORD");
  EXPECT_EQ(parse({"--secret", "totp"}).secret, servicecontract::model::vault::VaultSecretType::TOTP);
  EXPECT_THROW(parse({"--secret", "otp"}), ParseException);
}

TEST_F(ProbeParse, RangeBoundsAreInclusive) {
  // The neighbours just outside, 0 and 721, are among the usage errors below.
  EXPECT_EQ(parse({"--minutes", "1"}).minutes, 1);
  EXPECT_EQ(parse({"--minutes", "720"}).minutes, 720);
}

TEST_F(ProbeParse, UsageErrors) {
  // The message is compared in full, so a change of wording in the parser has to be made here too.
  // Words must not be empty, as the failure text takes the first one.
  struct Case {
    std::vector<std::string> words;
    std::string message;
  } cases[] = {
      {{"--flag", "--flag"}, "Option '--flag' may be given only once"},
      {{"--text", "a", "--text=b"}, "Option '--text' may be given only once"},
      {{"--bogus"}, "Unknown option: '--bogus'"},
      {{"-x"}, "Unknown option: '-x'"},
      {{"extra"}, "Unexpected argument: 'extra'"},
      {{"--number", "x"}, "Invalid value for option '--number': 'x' is not a valid integer"},
      {{"--number", "99999999999"}, "Invalid value for option '--number': '99999999999' is not a valid integer"},
      {{"--minutes", "0"}, "Invalid value for option '--minutes': '0' is not between 1 and 720"},
      {{"--minutes", "721"}, "Invalid value for option '--minutes': '721' is not between 1 and 720"},
      {{"--id", "1-1-1-1-1"}, "Invalid value for option '--id': '1-1-1-1-1' is not a valid UUID"},
      {{"--kind", "secret"}, "Invalid value for option '--kind': 'secret' is not one of PASSWORD, FILE"},
      {{"--output", "JSON"}, "Invalid value for option '--output': 'JSON' is not one of json, plain"},
      {{"--flag=maybe"}, "Invalid value for option '--flag': 'maybe' is not a valid boolean (true or false)"},
      {{"--b"}, "Only one of the options --a, --b may be given"},
  };
  // The last case gives only --b, yet both options of the group are on the line, because parse
  // adds --a. The number 99999999999 is above 2147483647, the highest 32-bit value, and gets the
  // same message as a word that is no number.
  for (const auto& c : cases) {
    try {
      parse(c.words);
      ADD_FAILURE() << "no usage error for " << c.words.front();
    } catch (const ParseException& e) {
      EXPECT_EQ(e.message(), c.message);
    }
  }
}

TEST_F(ProbeParse, ExactlyOneOfAGroupMustBeGiven) {
  try {
    // Calls the parser directly, as the fixture's parse would add --a and so satisfy the group.
    CommandLineParser(model).parse({"grp", "probe"});
    FAIL();
  } catch (const ParseException& e) {
    EXPECT_EQ(e.message(), "Exactly one of the options --a, --b must be given");
  }
}

TEST_F(ProbeParse, CommandChoice) {
  CommandLineParser parser(model);
  // A parse that succeeds is a failure of the test as well, otherwise a line that is wrongly
  // accepted would pass unnoticed.
  auto expectError = [&](std::vector<std::string> words, std::string message) {
    try {
      parser.parse(words);
      ADD_FAILURE() << "no usage error";
    } catch (const ParseException& e) {
      EXPECT_EQ(e.message(), message);
    }
  };
  expectError({"grp"}, "No command given for the group 'grp'");
  expectError({"grp", "nope"}, "Unknown command 'nope' in the group 'grp'");
  expectError({"req"}, "Required arguments are missing: '--index'");
  // The parse result is a temporary that lives to the end of this statement, long enough to read
  // the index from the command it owns.
  EXPECT_EQ(dynamic_cast<Required&>(*parser.parse({"req", "--index=3"}).command).index, 3);

  // A line that names no command goes whole to the default command, options included.
  for (std::vector<std::string> words : {std::vector<std::string>{}, {"REQ", "--index", "1"}, {"--flag", "req"}}) {
    // REQ is no command, since names are matched with their case, and a line that begins with
    // --flag names none even though req follows. Help receives the words unchanged and in order,
    // or none for an empty line.
    auto parsed = parser.parse(words);
    auto* help = dynamic_cast<OrvaneHelp*>(parsed.command.get());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getCommand(), words);
  }
}

// Help takes --include-hidden out wherever it stands and as often as it is given. The rest stays
// in order, even --bogus, which another command would refuse as an unknown option.
TEST(HelpWords, EveryWordButIncludeHiddenIsTaken) {
  auto model = buildProgramModel();
  auto parsed =
      CommandLineParser(model).parse({"help", "vault", "--include-hidden", "read", "--bogus", "-", "--include-hidden"});
  auto& help = dynamic_cast<OrvaneHelp&>(*parsed.command);
  EXPECT_TRUE(help.isIncludeHidden());
  EXPECT_EQ(help.getCommand(), (std::vector<std::string>{"vault", "read", "--bogus", "-"}));
}

// The program's own model: which command lines the parser refuses.
TEST(ProgramModelParse, UsageErrorsOfTheDeclaredCommands) {
  auto model = buildProgramModel();
  CommandLineParser parser(model);
  const std::string uuid = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
  // Many of these lines are one step away from an accepted one: a reason of 256 characters where
  // 255 pass, or 721 minutes where 720 pass. Of the dates, 2025-02-30 has the right form but is no
  // day, and 2025-1-5 lacks the leading zeros. A UUID without its hyphens is refused as well.
  std::vector<std::vector<std::string>> refused = {
      {"vault"},
      {"vault", "bogus"},
      {"vault", "read", "--bogus"},
      {"status", "--verbose", "--verbose"},
      {"status", "extra"},
      {"switch"},
      {"switch", "--index", "x"},
      {"logout", "--index", "1", "--index", "2"},
      {"login", "--uri", "https://has blank"},
      {"login", "--client-secret"},
      {"login", "--client-secret", "--uri", "https://a"},
      {"vault", "list"},
      {"vault", "list", "--personal", "--client"},
      {"vault", "list", "--personal", "--output", "xml"},
      {"vault", "list", "--group", "0f1e2d3c4b5a69788796a5b4c3d2e1f0"},
      {"vault", "read", "--personal"},
      {"vault", "read", "--personal", "--record", uuid, "--query", "q"},
      {"vault", "read", "--personal", "--query", "q", "--type", "secret"},
      {"vault", "write", "--personal", "--enddate", "31-12-2025"},
      {"vault", "write", "--personal", "--enddate", "2025-02-30"},
      {"vault", "write", "--personal", "--enddate", "2025-1-5"},
      {"vault", "write", "--personal", "--color", "purple"},
      {"vault", "write", "--personal", "--warningperiod", "SOMETIMES"},
      {"vault", "mv", "--personal", "--target-group", uuid},
      {"vault", "cp", "--personal", "--record", uuid},
      {"vault", "share", "--personal", "--record", uuid, "--target-group", uuid, "--target-account", uuid},
      {"vault", "rm", "--personal"},
      {"vault", "import", "--personal"},
      {"vault", "import", "--personal", "--file", "/nonexistent/file.csv"},
      {"vault", "export", "--personal", "--file", "/nonexistent/dir/file.csv"},
      {"vault", "unlock", "--output", "json"},
      {"vault", "lock", "--personal"},
      {"query", "records", "--type", "secret"},
      {"query", "accounts", "--uuid", "nope"},
      {"query", "accounts", "--own"},
      {"provisioning", "activate"},
      {"provisioning", "activate", "--group", uuid, "--minutes", "0"},
      {"provisioning", "activate", "--group", uuid, "--minutes", "721"},
      {"provisioning", "activate", "--group", uuid, "--reason", std::string(256, 'r')},
      {"provisioning", "deactivate"},
      {"provisioning", "deactivate", "--all", "--group", uuid},
      {"provisioning", "deactivate", "--all", "--all"},
  };
  for (const auto& words : refused) {
    std::string line;
    // Joined only for the failure text, so that it shows which line behaved differently.
    for (const auto& w : words) line += w + " ";
    EXPECT_THROW(parser.parse(words), ParseException) << line;
  }

  // Parsing alone is checked and no command is run, so the server address and the ids need not
  // exist. An empty text for --matches, a lone dash as a secret and an enumeration word in either
  // case are all valid.
  std::vector<std::vector<std::string>> accepted = {
      {"logout"},
      {"logout", "--all", "--all", "--index", "4"},
      {"switch", "--index=3"},
      {"login", "--client-secret", "-", "--uri", "https://orvane.example.com", "--store-secret"},
      {"login", "--uri", "ftp://any.scheme/passes"},
      {"vault", "read", "--group", uuid, "--record", uuid, "--type", "password", "--output=detail"},
      {"vault", "write", "--client", "--name", "n", "--color", "green", "--enddate", "2025-12-31", "--warningperiod",
       "two_weeks", "--password", "-"},
      {"vault", "export", "--personal"},
      {"query", "records", "--type", "TOTP", "--matches", ""},
      {"query", "groups", "--own", "--output", "csv"},
      {"provisioning", "activate", "--group", uuid, "--minutes", "720", "--reason", std::string(255, 'r')},
      {"provisioning", "deactivate", "--all"},
      {"provisioning", "status", "--filter", "ops"},
  };
  for (const auto& words : accepted) {
    std::string line;
    for (const auto& w : words) line += w + " ";
    EXPECT_NO_THROW(parser.parse(words)) << line;
  }
}

// An output command holds the form its --output word names, plain when the option is not given.
TEST(ProgramModelParse, OutputOptionChoosesTheForm) {
  auto model = buildProgramModel();
  // At most one of the three is true. With csv all are false, so a command must not take "neither
  // json nor detail" to mean plain.
  struct Case {
    std::vector<std::string> output;
    bool json, plain, detail;
  } cases[] = {
      {{}, false, true, false},
      {{"--output", "json"}, true, false, false},
      {{"--output=plain"}, false, true, false},
      {{"--output", "detail"}, false, false, true},
      {{"--output=csv"}, false, false, false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words{"query", "groups", "--own"};
    words.insert(words.end(), c.output.begin(), c.output.end());
    ParseResult parsed = CommandLineParser(model).parse(words);
    const auto* command = dynamic_cast<const AbstractOrvaneOutputCommand*>(parsed.command.get());
    ASSERT_NE(command, nullptr);
    const std::string given = c.output.empty() ? "none" : c.output.back();
    EXPECT_EQ(command->isJsonOutput(), c.json) << given;
    EXPECT_EQ(command->isPlainOutput(), c.plain) << given;
    EXPECT_EQ(command->isDetailOutput(), c.detail) << given;
  }
}

TEST(ProgramModelParse, ImportNeedsAReadableFile) {
  auto model = buildProgramModel();
  auto file = std::filesystem::temp_directory_path() / "cli_parser_import.csv";
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // it is parsed.
  std::ofstream(file) << "name,color,url\n";
  EXPECT_NO_THROW(CommandLineParser(model).parse({"vault", "import", "--personal", "--file", file.string()}));
  // The parent directory exists and can be opened, but it is no file to import.
  EXPECT_THROW(CommandLineParser(model).parse({"vault", "import", "--personal", "--file", file.parent_path().string()}),
               ParseException);
  std::filesystem::remove(file);
}

// Every option may be given once, except the two that say otherwise.
TEST(ProgramModelParse, EveryOptionButTwoIsOnceOnly) {
  auto model = buildProgramModel();
  // Creates the command and lets it declare its options into an empty list, without parsing
  // anything. The path keeps options of the same name apart: --all may be repeated for logout, but
  // not for "provisioning deactivate".
  auto check = [&](const CommandModel& command, const std::string& path) {
    auto instance = command.create(model);
    CommandOptions options;
    instance->declare(options);
    for (const auto& option : options.options()) {
      bool repeatable =
          (path == "logout" && option.name == "--all") || (path == "help" && option.name == "--include-hidden");
      EXPECT_EQ(option.isOnce(), !repeatable) << path << " " << option.name;
    }
  };
  // Walks the whole model, so a command added later is checked without a change here.
  for (const auto& c : model.commands) check(c, c.name);
  for (const auto& g : model.groups)
    for (const auto& c : g.commands) check(c, g.name + " " + c.name);
}

}  // namespace
}  // namespace orvane::cli::parser
