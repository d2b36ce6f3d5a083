// The import file's CSV reader: the RFC 4180 test vectors of the public csv-spectrum set (written out here by
// hand), then the import's own rules (escape character, white space before quotes, line ends, empty lines) and
// the failures of malformed rows.
#include <sstream>
#include <streambuf>

#include <gtest/gtest.h>

#include "cli/vault/csv/VaultCsvReader.h"
#include "norix/commons/Exceptions.h"

namespace {

using orvane::cli::vault::csv::VaultCsvReader;
using orvane::norix::commons::IOException;
using Rows = std::vector<std::vector<std::string>>;

// Reads until readNext gives an empty result, which marks the end of the input, and copies each
// row out as it comes. Malformed text leaves through the reader's exception, so this helper serves
// only input that is expected to be readable.
Rows readAll(const std::string& text) {
  std::istringstream in(text);
  VaultCsvReader reader(in);
  Rows rows;
  while (auto row = reader.readNext()) rows.push_back(*row);
  // Makes each Reading case check the counter as well as the rows. For "a\n\n\r\nb\n\n" the count
  // has to be 2, so an empty line that raised it would fail here although the rows still compare
  // equal.
  EXPECT_EQ(reader.rowsRead(), rows.size());
  return rows;
}

// The name becomes the last part of the GoogleTest test name, so it may hold only letters, digits
// and underscores and must be unique within its instantiation.
struct ReadCase {
  std::string name;
  std::string text;
  Rows rows;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ReadCase. Without it a failure would print the parameter's raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// Shared by the two instantiations below; their prefixes, Spectrum and ImportRules, keep the test
// names apart.
class Reading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reading, GivesTheRows) { EXPECT_EQ(readAll(GetParam().text), GetParam().rows); }

// In location_coordinates the literals are split after \xBD because a hex escape takes in all hex
// digits that follow: \xBD and 36 written together would be read as one number too large for a
// char.
INSTANTIATE_TEST_SUITE_P(
    Spectrum, Reading,
    ::testing::Values(
        ReadCase{"comma_in_quotes",
                 "first,last,address,city,zip\nJohn,Doe,120 any st.,\"Anytown, WW\",08123",
                 {{"first", "last", "address", "city", "zip"}, {"John", "Doe", "120 any st.", "Anytown, WW", "08123"}}},
        ReadCase{"empty", "a,b,c\n1,\"\",\"\"\n2,3,4", {{"a", "b", "c"}, {"1", "", ""}, {"2", "3", "4"}}},
        ReadCase{"empty_crlf", "a,b,c\r\n1,\"\",\"\"\r\n2,3,4", {{"a", "b", "c"}, {"1", "", ""}, {"2", "3", "4"}}},
        ReadCase{
            "escaped_quotes", "a,b\n1,\"ha \"\"ha\"\" ha\"\n3,4\n", {{"a", "b"}, {"1", "ha \"ha\" ha"}, {"3", "4"}}},
        ReadCase{"json",
                 "key,val\n1,\"{\"\"type\"\": \"\"Point\"\", \"\"coordinates\"\": [102.0, 0.5]}\"\n",
                 {{"key", "val"}, {"1", "{\"type\": \"Point\", \"coordinates\": [102.0, 0.5]}"}}},
        // Quotes inside an unquoted field are ordinary characters. (The vector's JSON gives another phone
        // number than its CSV file holds; the file's is used.)
        ReadCase{"location_coordinates",
                 "Contact Phone Number,Location Coordinates,Cities,Counties\n"
                 "2095257564,37\xEF\xBF\xBD"
                 "36'37.8\"N 121\xEF\xBF\xBD"
                 "2'17.9\"W,Modesto,Stanislaus",
                 {{"Contact Phone Number", "Location Coordinates", "Cities", "Counties"},
                  {"2095257564",
                   "37\xEF\xBF\xBD"
                   "36'37.8\"N 121\xEF\xBF\xBD"
                   "2'17.9\"W",
                   "Modesto", "Stanislaus"}}},
        ReadCase{"newlines",
                 "a,b,c\n1,2,3\n\"Once upon \na time\",5,6\n7,8,9\n",
                 {{"a", "b", "c"}, {"1", "2", "3"}, {"Once upon \na time", "5", "6"}, {"7", "8", "9"}}},
        ReadCase{"newlines_crlf",
                 "a,b,c\r\n1,2,3\r\n\"Once upon \r\na time\",5,6\r\n7,8,9\r\n",
                 {{"a", "b", "c"}, {"1", "2", "3"}, {"Once upon \r\na time", "5", "6"}, {"7", "8", "9"}}},
        ReadCase{"quotes_and_newlines",
                 "a,b\n1,\"ha \n\"\"ha\"\" \nha\"\n3,4\n",
                 {{"a", "b"}, {"1", "ha \n\"ha\" \nha"}, {"3", "4"}}},
        ReadCase{"simple", "a,b,c\n1,2,3\n", {{"a", "b", "c"}, {"1", "2", "3"}}},
        ReadCase{"simple_crlf", "a,b,c\r\n1,2,3\r\n", {{"a", "b", "c"}, {"1", "2", "3"}}},
        ReadCase{"utf8", "a,b,c\n1,2,3\n4,5,\xCA\xA4", {{"a", "b", "c"}, {"1", "2", "3"}, {"4", "5", "\xCA\xA4"}}}),
    [](const auto& info) { return info.param.name; });

// White space counts as padding only when an opening quote follows it; elsewhere it belongs to the
// field. A line of separators alone is a row, unlike an empty line: ",," gives three empty fields,
// and a separator at the end opens one more. In OtherBackslashesAreKept the input ends in a
// backslash and two quotes: the first quote is escaped, the second closes the field, which leaves
// end".
INSTANTIATE_TEST_SUITE_P(
    ImportRules, Reading,
    ::testing::Values(
        ReadCase{"EmptyInput", "", {}}, ReadCase{"OnlyLineEnds", "\n\r\n\r", {}},
        ReadCase{"EmptyLinesAreNoRows", "a\n\n\r\nb\n\n", {{"a"}, {"b"}}},
        ReadCase{"CarriageReturnAloneEndsARow", "a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}},
        ReadCase{"EmptyFields", ",,\n\"\",", {{"", "", ""}, {"", ""}}},
        ReadCase{"WhiteSpaceBeforeAnOpeningQuoteIsDropped", "a,  \"b\",\t\"c\"", {{"a", "b", "c"}}},
        ReadCase{"OtherWhiteSpaceStays", " a , b\t,\"  c  \"", {{" a ", " b\t", "  c  "}}},
        ReadCase{"QuotedSeparatorAndQuote", "\"x,y\",\"say \"\"hi\"\"\"", {{"x,y", "say \"hi\""}}},
        ReadCase{"BackslashEscapesAQuoteOrABackslashInQuotes", R"("a\"b","a\\b")", {{"a\"b", "a\\b"}}},
        ReadCase{"BackslashEscapesOnceAnUnquotedFieldHasBegun", R"(ab\"c,ab\\c)", {{"ab\"c", "ab\\c"}}},
        ReadCase{"OtherBackslashesAreKept",
                 R"("C:\temp\x",C:\temp,"end\")"
                 "\"",
                 {{"C:\\temp\\x", "C:\\temp", "end\""}}},
        ReadCase{"BackslashAtTheStartOfAnUnquotedFieldIsOrdinary", R"(\x,\)", {{"\\x", "\\"}}},
        ReadCase{"BackslashBeforeALineBreakInQuotes", "\"a\\\nb\"", {{"a\\\nb"}}},
        ReadCase{"ByteOrderMarkIsKept", "\xEF\xBB\xBFname,x", {{"\xEF\xBB\xBFname", "x"}}},
        ReadCase{"NineColumnsWithSecrets",
                 "name,color,url,username,password,totp,enddate,warningperiod,comment\n"
                 "Mail,GREEN,https://mail.example,jo,\"p,a\"\"ss\",,2026-12-31,TWO_WEEKS,\"multi\nline\"\n",
                 {{"name", "color", "url", "username", "password", "totp", "enddate", "warningperiod", "comment"},
                  {"Mail", "GREEN", "https://mail.example", "jo", "p,a\"ss", "", "2026-12-31", "TWO_WEEKS",
                   "multi\nline"}}}),
    [](const auto& info) { return info.param.name; });

TEST(VaultCsvReader, CountsRowsAndTheirFirstLines) {
  std::istringstream in("h1,h2\n\n\"multi\nline\",x\r\nlast,y");
  VaultCsvReader reader(in);
  std::vector<std::pair<std::size_t, std::size_t>> seen;  // (row, line)
  while (reader.readNext()) seen.emplace_back(reader.rowsRead(), reader.rowLine());
  EXPECT_EQ(seen, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 1}, {2, 3}, {3, 5}}));
}

// The first row takes 5 + 1 + 3 + 1 = 10 bytes including its line feed, so the stream has to stand
// exactly at the start of the second row. Buffering or looking ahead in the reader would move that
// position.
TEST(VaultCsvReader, ReadsNoFurtherThanTheRowItReturns) {
  std::istringstream in("first,row\nsecond,row\n");
  VaultCsvReader reader(in);
  ASSERT_TRUE(reader.readNext());
  EXPECT_EQ(in.tellg(), std::streampos(10));
}

// Past the ninth column a row is still read as ever (quotes, escapes, line breaks, line numbers), but only its first
// nine fields are held; the count of its fields says how many it had.
TEST(VaultCsvReader, HoldsNineFieldsOfALongerRowAndCountsTheRest) {
  const std::vector<std::string> nine = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  struct Case {
    std::string name;
    std::string text;
    Rows rows;
    std::vector<std::size_t> columns;  // of each row
    std::vector<std::size_t> lines;    // where each row begins
  } cases[] = {
      {"Separators", std::string(100000, ',') + "\nnext", {std::vector<std::string>(9), {"next"}}, {100001, 1}, {1, 2}},
      {"QuotedSeparatorsAndLineBreaksPastTheNinth",
       "1,2,3,4,5,6,7,8,9,\"x,\ny\",\"a\\\",\n\",z\r\nnext,row",
       {nine, {"next", "row"}},
       {12, 2},
       {1, 4}},
      {"NineExactly", "1,2,3,4,5,6,7,8,9\n", {nine}, {9}, {1}},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.text);
    VaultCsvReader reader(in);
    Rows rows;
    std::vector<std::size_t> columns, lines;
    // The counters describe the row returned last, so they are read before the next call to
    // readNext replaces them.
    while (auto row = reader.readNext()) {
      rows.push_back(*row);
      columns.push_back(reader.columns());
      lines.push_back(reader.rowLine());
    }
    EXPECT_EQ(rows, c.rows) << c.name;
    EXPECT_EQ(columns, c.columns) << c.name;
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

// Each field held counts against the limit until its row is let go (by the next row, or by what the caller holds
// in its place); fields past the ninth are not held and cost nothing but their text.
TEST(VaultCsvReader, ChargesTheFieldsItHoldsUntilTheirRowIsLetGo) {
  // Derived from the reader's own constants, so the limits below follow when the cost of a field
  // or the number of columns changes.
  constexpr std::size_t NINE_FIELDS = VaultCsvReader::COLUMN_COUNT * VaultCsvReader::FIELD_COST;
  const std::string row = "a,b,c,d,e,f,g,h,i\n";  // 18 bytes
  // The limit is inclusive: a row fits at exactly its cost and fails one byte below. Text adds up
  // over the whole input while the charge for fields does not, so three rows need 3 * 18 bytes but
  // only one NINE_FIELDS. The row of 100000 separators is likewise charged for nine of its 100001
  // fields.
  struct Case {
    std::string name;
    std::string text;
    std::size_t limit;
    bool reads;
  } cases[] = {
      {"OneRowAtItsCost", row, row.size() + NINE_FIELDS, true},
      {"OneRowBelowItsCost", row, row.size() + NINE_FIELDS - 1, false},
      {"ARowLetsGoOfTheOneBefore", row + row + row, 3 * row.size() + NINE_FIELDS, true},
      {"FieldsPastTheNinthCostTheirTextAlone", std::string(100000, ','), 100000 + NINE_FIELDS, true},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.text);
    VaultCsvReader reader(in, c.limit);
    try {
      // Runs to the end of the input so that the charges of later rows are tested too. A failure
      // jumps past the check below into the handler, so exactly one of the two checks on c.reads
      // is made per case.
      while (reader.readNext()) {
      }
      EXPECT_TRUE(c.reads) << c.name;
    } catch (const IOException& e) {
      EXPECT_FALSE(c.reads) << c.name;
      // Nothing was held for a checked row yet: the message stays that of a file over the limit.
      EXPECT_EQ(std::string(e.what()), "The CSV file is larger than " + std::to_string(c.limit) +
                                           " bytes, the most that an import reads; nothing was sent.")
          << c.name;
    }
  }

  // What the caller holds for the row takes the place of its fields' charge.
  std::istringstream in(row);
  // The limit is used up once the row is read: 18 bytes of text plus nine fields. The first hold
  // fits only because it replaces the charge for the fields; added to it, the total would be 18 +
  // 2 * NINE_FIELDS. Further holds for the same row add up, so a single byte more goes over.
  VaultCsvReader reader(in, row.size() + NINE_FIELDS);
  ASSERT_TRUE(reader.readNext());
  reader.hold(NINE_FIELDS);
  EXPECT_THROW(reader.hold(1), IOException);
}

// The first goodRows calls must succeed and the call after them must fail, so a case can also show
// that rows ahead of the bad one are still delivered.
struct BadCase {
  std::string name;
  std::string text;
  std::size_t goodRows;  // rows read before the failure
  std::string where;     // the position the message names
  std::string what;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class Malformed : public ::testing::TestWithParam<BadCase> {};

// The position is searched for with "at " before it and a colon after it, so "column 1" cannot
// match a message that says "column 10".
TEST_P(Malformed, FailsWithLineAndColumnButNoContent) {
  const BadCase& c = GetParam();
  std::istringstream in(c.text);
  VaultCsvReader reader(in);
  for (std::size_t i = 0; i < c.goodRows; ++i) ASSERT_TRUE(reader.readNext());
  try {
    reader.readNext();
    FAIL() << "no failure";
  } catch (const IOException& e) {
    std::string message = e.what();
    EXPECT_EQ(e.kind(), "IOException");
    EXPECT_NE(message.find("at " + c.where + ":"), std::string::npos) << message;
    EXPECT_NE(message.find(c.what), std::string::npos) << message;
    // Has an effect only where the input contains this text, so a new case should carry it close
    // to the point of failure.
    EXPECT_EQ(message.find("hunter2"), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Malformed,
    ::testing::Values(BadCase{"UnterminatedQuoteNamesWhereItOpens", "a,b\nx,\"hunter2\nmore,\"\"\n", 1,
                              "line 2, column 3", "not closed"},
                      BadCase{"EscapedClosingQuoteLeavesTheFieldOpen", "\"hunter2\\\"", 0, "line 1, column 1",
                              "not closed"},
                      BadCase{"TextAfterAClosingQuote", "\"hunter2\"x,1", 0, "line 1, column 10", "closing quote"},
                      BadCase{"BlankAfterAClosingQuote", "ok\n\"hunter2\" ,1", 1, "line 2, column 10", "closing quote"},
                      BadCase{"InvalidByte", "ok\nhunter2\xff,c", 1, "line 2, column 8", "UTF-8"},
                      BadCase{"InvalidByteInQuotes", "\"hunter2\nab\xc3(\"", 0, "line 2, column 3", "UTF-8"},
                      BadCase{"OverlongForm", "\xc0\xaf", 0, "line 1, column 1", "UTF-8"},
                      BadCase{"EncodedSurrogate", "a\xed\xa0\x80", 0, "line 1, column 2", "UTF-8"},
                      BadCase{"CutShortAtTheEnd", "hunter2\xe2\x82", 0, "line 1, column 8", "UTF-8"},
                      // Past the ninth column the row is read as strictly.
                      BadCase{"UnterminatedQuotePastTheNinthColumn", "1,2,3,4,5,6,7,8,9,\"x\",\"hunter2\n", 0,
                              "line 1, column 23", "not closed"},
                      BadCase{"InvalidBytePastTheNinthColumn", "1,2,3,4,5,6,7,8,9,\"a\nb\",hunter2\xff", 0,
                              "line 2, column 11", "UTF-8"}),
    [](const auto& info) { return info.param.name; });

// Input that fails while being read (an unreadable file) is an input/output failure, not the end of the file.
class BrokenBuffer : public std::streambuf {
 public:
  // The read pointers refer to the member's storage, not to the parameter, which has been moved
  // from by then. The string must not be changed or moved while the buffer is in use, or the
  // pointers would dangle.
  explicit BrokenBuffer(std::string good) : good_(std::move(good)) {
    setg(good_.data(), good_.data(), good_.data() + good_.size());
  }

 protected:
  // Called once the good bytes are used up. Standard stream functions catch such an exception and
  // by default only set badbit, while direct calls on the buffer let it through; the test below
  // demands an IOException whichever way the reader takes.
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string good_;
};

// The failure strikes after the "c" of an unfinished second row. Taken for the end of the input,
// it would yield a row {"c"} and pass off a truncated file as complete.
TEST(VaultCsvReader, ReadFailureIsAnInputOutputFailure) {
  BrokenBuffer buffer("a,b\nc");
  std::istream in(&buffer);
  VaultCsvReader reader(in);
  ASSERT_TRUE(reader.readNext());
  EXPECT_THROW(reader.readNext(), IOException);
}

// The comparison is exact: capitals or a byte order mark before the first title make it a data
// row. Later titles and the number of fields beyond three do not matter, but a row of two fields
// has to give false without a third one being looked at.
TEST(VaultCsvReader, HeaderRowByItsFirstThreeFields) {
  struct Case {
    std::vector<std::string> row;
    bool header;
  } cases[] = {
      {{"name", "color", "url", "username", "password", "totp", "enddate", "warningperiod", "comment"}, true},
      {{"name", "color", "url", "anything", "else"}, true},
      {{"Name", "Color", "Url"}, false},
      {{"\xEF\xBB\xBFname", "color", "url"}, false},
      {{"name", "color"}, false},
  };
  // The first field labels a failure, so a case needs at least one field.
  for (const auto& c : cases) EXPECT_EQ(VaultCsvReader::isHeaderRow(c.row), c.header) << c.row[0];
}

}  // namespace
