// Help generated from the declared model: complete (every command, every option with its help text), in the
// declared order, hidden options only when asked, and silent about the once-only restriction.
#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/OrvaneCommand.h"
#include "cli/OrvaneModel.h"
#include "cli/parser/HelpGenerator.h"

namespace orvane::cli::parser {
namespace {

// Renders help pages from the program's declared model into strings and checks their order,
// wording and completeness. The words passed to help choose the page: none for the summary, then a
// group, a command path or the program's own name. The model is built on the first call and shared
// by the later ones. Text that may be wrapped is compared through flat, while listings are
// searched in the raw text, where the newline and the indent tell an entry from the same word
// inside a description.
std::string help(const std::vector<std::string>& words, bool hidden = false) {
  static const ProgramModel model = buildProgramModel();
  std::ostringstream out;
  HelpGenerator(model).write(out, words, hidden);
  return out.str();
}

// Wrapping breaks lines at blanks; compare texts with every run of white space as one blank.
std::string flat(const std::string& text) {
  std::string out;
  // A blank is only remembered here and written before the next visible character, so runs shrink
  // to one and blanks at both ends vanish: " a\n  b " becomes "a b".
  bool blank = false;
  for (char c : text) {
    if (c == ' ' || c == '\n') {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

// A text that isn't found yields npos, the largest value. Missing entries at the end of the list
// would therefore still look sorted, which is why callers also count npos.
std::vector<std::size_t> positions(const std::string& text, const std::vector<std::string>& needles) {
  std::vector<std::size_t> found;
  for (const auto& n : needles) found.push_back(text.find(n));
  return found;
}

TEST(Help, SummaryListsCommandsAndGroupsInDeclaredOrder) {
  auto text = help({});
  // rfind with position 0 can match only at the very start, so this tests for a prefix.
  EXPECT_EQ(text.rfind("Usage: orvane <command>", 0), 0u);
  EXPECT_NE(text.find("\nCalvost Orvane CLI\n"), std::string::npos);
  auto top = positions(text, {"\n  login ", "\n  logout ", "\n  status ", "\n  switch ", "\n  version ", "\n  help "});
  EXPECT_TRUE(std::is_sorted(top.begin(), top.end()));
  EXPECT_EQ(std::count(top.begin(), top.end(), std::string::npos), 0);
  // Group headings are indented by two blanks and their commands by four, so the needles check the
  // nesting as well as the order.
  auto groups = positions(
      text,
      {"\n  query: Query for different types of objects in Calvost Orvane", "\n    accounts ", "\n    records ",
       "\n  vault: Access vaults in Calvost Orvane", "\n    unlock ", "\n    lock ", "\n    list ", "\n    export ",
       "\n  provisioning: Control account provisioning in Calvost Orvane", "\n    password ", "\n    deactivate "});
  EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end()));
  EXPECT_EQ(std::count(groups.begin(), groups.end(), std::string::npos), 0);
  EXPECT_NE(flat(text).find("Imports all records from a CSV file into a vault. The CSV file must contain the "
                            "following fields: name,color,url,username,password,totp,enddate,warningperiod,comment. "
                            "See the manual for more information on the expected format."),
            std::string::npos);
  for (const auto& line : [&] {
         std::vector<std::string> lines;
         std::istringstream in(text);
         for (std::string l; std::getline(in, l);) lines.push_back(l);
         return lines;
       }())
    EXPECT_LE(line.size(), HelpGenerator::WIDTH + 20) << line;  // only an unbreakable word may pass the width
}

TEST(Help, EveryCommandShowsEveryOptionWithItsHelpAndNeverTheOnceRule) {
  auto model = buildProgramModel();
  auto check = [&](const std::vector<std::string>& path, const CommandModel& command) {
    auto text = help(path);
    std::string prefix = "Usage: orvane";
    for (const auto& w : path) prefix += " " + w;
    EXPECT_EQ(text.rfind(prefix, 0), 0u) << prefix;
    EXPECT_NE(flat(text).find(flat(command.description)), std::string::npos) << prefix;
    // The command is created and asked for its options but not run, so the list comes from the
    // declarations themselves and a new option is checked without a change here.
    auto instance = command.create(model);
    CommandOptions options;
    instance->declare(options);
    for (const auto& option : options.options()) {
      if (option.hidden) {
        // The page was made without hidden options, so even the bare name may not occur anywhere
        // in it.
        EXPECT_EQ(text.find(option.name), std::string::npos) << prefix << " " << option.name;
        continue;
      }
      EXPECT_NE(text.find("\n  " + option.name), std::string::npos) << prefix << " " << option.name;
      EXPECT_NE(flat(text).find(flat(option.help)), std::string::npos) << prefix << " " << option.name;
    }
    // The whole page is searched, descriptions included, so a help text that uses one of these
    // words for another reason fails here too.
    for (const char* word : {"once", "Once", "more than", "twice"})
      EXPECT_EQ(text.find(word), std::string::npos) << prefix << " mentions " << word;
  };
  for (const auto& c : model.commands) check({c.name}, c);
  for (const auto& g : model.groups)
    for (const auto& c : g.commands) check({g.name, c.name}, c);
}

TEST(Help, CommandUsageShape) {
  auto text = help({"vault", "read", "--bogus"});
  // Words after a complete command path don't change the page, not even an unknown option.
  EXPECT_EQ(text, help({"vault", "read"}));
  EXPECT_NE(flat(text).find("Usage: orvane vault read [--verbose] [--output=<format>] "
                            "(--personal | --client | --group=<uuid>) (--record=<uuid> | --query=<text>) "
                            "[--type=<value>]"),
            std::string::npos);
  EXPECT_NE(flat(help({"switch"})).find("Usage: orvane switch [--verbose] --index=<integer>"), std::string::npos);
  EXPECT_NE(flat(help({"provisioning", "activate"})).find("From 1 to 720."), std::string::npos);
  // The declared text has two blanks before (UUID). flat turns them into one, and the raw search
  // below shows that the page keeps both.
  EXPECT_NE(flat(help({"vault", "cp"})).find("Copy the selected record to the targeted group vault (UUID)."),
            std::string::npos);
  EXPECT_NE(help({"vault", "cp"}).find("targeted group vault  (UUID)."), std::string::npos);  // as declared
}

TEST(Help, HiddenOptionsOnlyWhenAsked) {
  EXPECT_EQ(help({"help"}).find("--include-hidden"), std::string::npos);
  auto shown = help({"help"}, true);
  EXPECT_NE(shown.find("--include-hidden"), std::string::npos);
  EXPECT_NE(flat(shown).find("When set the help output will include hidden commands and options"), std::string::npos);
}

TEST(Help, GroupUsageAndUnknownNotice) {
  auto text = help({"vault"});
  EXPECT_EQ(text.rfind("Usage: orvane vault <command>", 0), 0u);
  auto order = positions(text, {"\n  unlock ", "\n  lock ", "\n  list ", "\n  read ", "\n  write ", "\n  mv ",
                                "\n  cp ", "\n  share ", "\n  rm ", "\n  import ", "\n  export "});
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_EQ(std::count(order.begin(), order.end(), std::string::npos), 0);
  // The notice stops at the first word that isn't known: words is left out here, while the known
  // group vault is named in the next case.
  EXPECT_EQ(help({"bogus", "words"}), "Unknown command: bogus\n");
  EXPECT_EQ(help({"vault", "bogus"}), "Unknown command: vault bogus\n");
}

TEST(Help, FullUsageOfTheProgram) {
  auto text = help({"orvane"});
  // The full usage begins with the unchanged summary, and the usage of the single commands comes
  // after it.
  EXPECT_EQ(text.rfind(help({}), 0), 0u);
  for (const char* usage : {"Usage: orvane login ", "Usage: orvane help ", "Usage: orvane query accounts ",
                            "Usage: orvane vault export ", "Usage: orvane provisioning deactivate "})
    EXPECT_NE(text.find(usage), std::string::npos) << usage;
}

}  // namespace
}  // namespace orvane::cli::parser
