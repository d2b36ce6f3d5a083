// Control characters of server and file text in the plain and detail forms: shown escaped, widths counted on what
// is shown, while the printer's exact columns and lines and the csv form keep the text as it is.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/print/OutputForm.h"
#include "norix/commons/Text.h"

namespace {

using namespace orvane::cli::print;
using orvane::norix::commons::escapeControls;
using orvane::norix::commons::LineFeeds;

// One row of the escaping table. The two texts are std::string, not char pointers, so that a row
// can hold a zero byte: "nul_and_del" passes the length 4 to keep what follows the NUL.
struct EscapeCase {
  const char* name;
  std::string text;
  std::string shown;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EscapeCase. It prints the label, which keeps raw control bytes out of the test log.
void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class Escaping : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(Escaping, ShowsEveryControlCharacterVisibly) {
  EXPECT_EQ(escapeControls(GetParam().text), GetParam().shown);
  // This holds because a backslash is itself left alone: "\\x0D" in the first result is four
  // printable characters to the second pass.
  EXPECT_EQ(escapeControls(GetParam().shown), GetParam().shown);  // never escaped twice
}

TEST(Escaping, LineFeedsOfAMessagesOwnLinesCanBeKept) {
  // Kept spares the line feed alone. The carriage return before it is still escaped, so "\r\n"
  // becomes "\\x0D" followed by a real line break.
  EXPECT_EQ(escapeControls("one\ntwo\r\n\x1b[2J", LineFeeds::Kept), "one\ntwo\\x0D\n\\x1B[2J");
  EXPECT_EQ(escapeControls("one\ntwo", LineFeeds::Escaped), "one\\x0Atwo");
}

INSTANTIATE_TEST_SUITE_P(Table, Escaping,
                         ::testing::Values(EscapeCase{"empty", "", ""},
                                           EscapeCase{"plain_ascii", "Mail ~ 1", "Mail ~ 1"},
                                           EscapeCase{"window_title_and_clear_screen", "\x1b]0;pwned\x07\x1b[2J",
                                                      "\\x1B]0;pwned\\x07\\x1B[2J"},
                                           EscapeCase{"line_ends_and_tab", "a\r\nb\tc", "a\\x0D\\x0Ab\\x09c"},
                                           EscapeCase{"nul_and_del", std::string("a\0b\x7f", 4), "a\\x00b\\x7F"},
                                           EscapeCase{"c1_controls", "\xc2\x80 \xc2\x85 \xc2\x9b \xc2\x9f",
                                                      "\\u0080 \\u0085 \\u009B \\u009F"},
                                           EscapeCase{"just_past_c1_is_kept", "\xc2\xa0\xc3\xa9", "\xc2\xa0\xc3\xa9"},
                                           EscapeCase{"other_scripts_and_emoji_kept", "Größe 日本 😀", "Größe 日本 😀"},
                                           EscapeCase{"bytes_that_are_no_utf8",
                                                      "\x9b"
                                                      "2J \xff \xc3",
                                                      "\\x9B2J \\xFF \\xC3"},
                                           EscapeCase{"overlong_escape", "\xc0\x9b", "\\xC0\\x9B"},
                                           EscapeCase{"backslash_is_kept", "DOMAIN\\user", "DOMAIN\\user"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two columns of names and a secret column that the printer marks exact; one detail line is exact as well.
using Row = std::vector<std::string>;  // a name and a secret
class RowPrinter : public CLIObjectPrinter<std::vector<Row>, Row> {
 public:
  std::vector<std::string> headers(const std::vector<Row>&) const override { return {"name", "secret", "note"}; }
  Text preface(const std::vector<Row>&) const override { return std::string("List of \x1b[1mall\x1b[0m"); }
  std::vector<OutputLine> sectionDetails(const Row& r) const override {
    return {OutputLine("Name", r[0]), OutputLine("Secret", r[1])};
  }
  Text sectionHeader(const Row& r) const override { return r[0]; }
  std::vector<Row> toElements(const std::vector<Row>& rows) const override { return rows; }
  // The constant third cell puts an escaped column after the exact one, so a wrongly counted
  // secret would shift it.
  Cells values(const Row& r) const override { return {r[0], r[1], std::string("x\x07")}; }
  bool isExactColumn(std::size_t column) const override { return column == 1; }
  bool isExactLine(const OutputLine& line) const override { return line.header == "Secret"; }
};

const std::vector<Row> kRows{{"ev\x1b[2Jil", "p\x1bw"}, {"ok", "s"}};

// The first name is shown with 11 characters, so its column takes 11 plus a gap of 3. The exact
// secret counts its raw ESC as one: "p\x1bw" is 3 wide, and the heading SECRET sets that column's
// width to 6.
TEST(TerminalTextForms, PlainCountsWidthsOnTheEscapedText) {
  std::ostringstream out;
  print(out, Form::Plain, kRows, RowPrinter());
  EXPECT_EQ(out.str(),
            "List of \\x1B[1mall\\x1B[0m\n"
            "NAME          SECRET   NOTE\n"
            "ev\\x1B[2Jil   p\x1bw      x\\x07\n"
            "ok            s        x\\x07\n");
}

// The heading is put in capitals before it is escaped: the letters of the name change, but the "x"
// of "\\x1B" stays small. The opposite order would give "\\X1B".
TEST(TerminalTextForms, DetailEscapesHeadingsAndValuesButTheExactLine) {
  std::ostringstream out;
  print(out, Form::Detail, kRows, RowPrinter());
  EXPECT_EQ(out.str(),
            "List of \\x1B[1mall\\x1B[0m\n"
            "EV\\x1B[2JIL\n"
            "Name     ev\\x1B[2Jil\n"
            "Secret   p\x1bw\n"
            "\n"
            "OK\n"
            "Name     ok\n"
            "Secret   s\n");
}

TEST(TerminalTextForms, CsvStaysExact) {
  std::ostringstream csv;
  print(csv, Form::Csv, kRows, RowPrinter());
  // The csv form leaves out the preface as well, keeps the headers in small letters and quotes
  // each cell.
  EXPECT_EQ(csv.str(), "\"name\",\"secret\",\"note\"\n\"ev\x1b[2Jil\",\"p\x1bw\",\"x\x07\"\n\"ok\",\"s\",\"x\x07\"\n");
}

}  // namespace
