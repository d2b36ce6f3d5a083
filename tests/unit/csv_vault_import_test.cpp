// The import file's rows turned into new vault records: the checks of each column, the header row, the row
// numbers of failures, and that no failure repeats what a field holds.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/vault/csv/VaultCsvImport.h"
#include "norix/commons/Exceptions.h"
#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/vault/VaultRecordSecrets.h"

namespace {

using orvane::cli::vault::csv::ImportFile;
using orvane::cli::vault::csv::readImportFile;
using orvane::cli::vault::csv::recordOfRow;
using orvane::norix::commons::OrvaneException;
using orvane::norix::marshalling::ObjectMapper;
using orvane::servicecontract::model::vault::VaultRecordSecrets;

// The nine columns in the order in which a row is read; messages count them from 1, so color is
// column 2 and enddate column 7. The small letters matter: a header in capitals is taken for a
// data row.
const std::string HEADER = "name,color,url,username,password,totp,enddate,warningperiod,comment\n";
// Every rejected field below holds this text, so a message that repeats a field's content is caught.
const std::string SECRET = "hunter2";

std::vector<std::string> row(std::vector<std::string> fields) { return fields; }

// The chain of a failure as "Kind:message" lines, outermost first, as the run frame prints it.
std::vector<std::string> chainOf(const std::exception_ptr& failure) {
  // Each failure is rethrown to get at its kind, message and cause, and a null cause ends the
  // loop. An exception that is not an OrvaneException is not caught here; it leaves the function
  // and fails the test instead of shortening the chain unnoticed.
  std::vector<std::string> lines;
  std::exception_ptr current = failure;
  while (current) {
    try {
      std::rethrow_exception(current);
    } catch (const OrvaneException& e) {
      lines.push_back(std::string(e.kind()) + ":" + e.what());
      current = e.cause();
    }
  }
  return lines;
}

// An import that succeeds gives an empty list, which differs in size from an expected chain of one
// or more entries.
std::vector<std::string> failureOf(const std::string& text) {
  std::istringstream in(text);
  try {
    readImportFile(in);
  } catch (...) {
    // current_exception() has to be called inside the handler; after it there is no current
    // exception and the result would be null.
    return chainOf(std::current_exception());
  }
  return {};
}

TEST(VaultCsvImport, RecordOfARowWithEveryColumn) {
  // Six columns become members of the record itself. Password, totp and comment go into a
  // VaultRecordSecrets object instead, stored under the key "secret" among the additional objects.
  auto record = recordOfRow(
      row({"Mail", "GREEN", "https://mail.example", "jo", "pw", "JBSWY3DP", "2030-01-31", "TWO_WEEKS", "a comment"}));
  // Exactly what goes to the server: no links of its own, no types, the secrets beside the record.
  EXPECT_EQ(ObjectMapper::writeValueAsString(*record),
            R"({"$type":"vault.VaultRecord","links":[],"permissions":[],"additionalObjects":{"secret":)"
            R"({"$type":"vault.VaultRecordSecrets","password":"pw","totpKey":"JBSWY3DP","comment":"a comment"}},)"
            R"("name":"Mail","color":"GREEN","url":"https://mail.example","username":"jo","endDate":"2030-01-31",)"
            R"("warningPeriod":"TWO_WEEKS","derived":false})");
}

TEST(VaultCsvImport, EmptyFieldsAreAbsentAndTheColorIsNone) {
  // The warning period holds no valid constant, yet the row passes, because that column is looked
  // at only when there is an end date. The comment alone satisfies the rule that some secret is
  // given.
  auto record = recordOfRow(row({"n", "", "", "", "", "", "", "anything", "only a comment"}));
  EXPECT_EQ(ObjectMapper::writeValueAsString(*record),
            R"({"$type":"vault.VaultRecord","links":[],"permissions":[],"additionalObjects":{"secret":)"
            R"({"$type":"vault.VaultRecordSecrets","comment":"only a comment"}},"name":"n","color":"NONE",)"
            R"("derived":false})");
}

struct RowCase {
  const char* name;
  std::vector<std::string> fields;
  // Empty: accepted. Otherwise the failure's "Kind:message", or its kind followed by ":" alone when only the
  // kind is fixed.
  std::string failure;
};
// GoogleTest finds this overload by argument-dependent look-up and prints the case by its name;
// without it, a failure would show the raw bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class RowChecks : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowChecks, AcceptOrReject) {
  const RowCase& c = GetParam();
  try {
    recordOfRow(c.fields);
    // Reached only when nothing was thrown, so a case that expects a failure reports here that its
    // row was accepted.
    EXPECT_EQ(c.failure, "") << "accepted";
  } catch (const OrvaneException& e) {
    std::string line = std::string(e.kind()) + ":" + e.what();
    // Stops an accepted case that failed after all, and also guards the back() below, which is
    // undefined on an empty string.
    ASSERT_NE(c.failure, "") << line;
    if (c.failure.back() == ':')
      EXPECT_EQ(line.substr(0, c.failure.size()), c.failure) << line;
    else
      EXPECT_EQ(line, c.failure);
    // Checked in the kind-only cases too: their wording is free to change, but it may not quote
    // the field.
    EXPECT_EQ(line.find(SECRET), std::string::npos) << line;
  }
}

const std::string N255(255, 'n');
// One character on each side of the limit of 255, used for both the name and the user name.
const std::string N256(256, 'n');
// Characters beyond U+FFFF count two UTF-16 code units each.
std::string astral(int count) {
  // Each character is 4 bytes in UTF-8, one code point and a surrogate pair in UTF-16. 127 of them
  // and an "n" make 2 * 127 + 1 = 255 units and pass; 128 make 256 and fail. Counting bytes would
  // reject both, and counting code points would accept both.
  std::string s;
  for (int i = 0; i < count; ++i) s += "\xF0\x9F\x94\x91";
  return s;
}

// Most rows carry the password "pw", so that the check for a missing secret does not hide the
// check under test. Dates follow the strict ISO form: two-digit months, days that exist, and a
// sign only with a year of more than four digits, so both 20300-01-31 and +2030-01-31 fail. An end
// date requires a warning period, but a warning period without an end date is ignored. The case
// names become test names, so they have to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Columns, RowChecks,
    ::testing::Values(
        RowCase{"EightColumns",
                {"n", "", "", "", "pw", "", "", ""},
                "CsvValidationException:Invalid number of columns, must be 9"},
        RowCase{"EmptyName",
                {"", "", "", "", "pw", "", "", "", ""},
                "CsvValidationException:Name must be between 1 and 255 characters"},
        RowCase{"Name255", {N255, "", "", "", "pw", "", "", "", ""}, ""},
        RowCase{"Name256",
                {N256, "", "", "", "pw", "", "", "", ""},
                "CsvValidationException:Name must be between 1 and 255 characters"},
        RowCase{"NameCountsUtf16Units", {astral(127) + "n", "", "", "", "pw", "", "", "", ""}, ""},
        RowCase{"NameBeyond255Utf16Units",
                {astral(128), "", "", "", "pw", "", "", "", ""},
                "CsvValidationException:Name must be between 1 and 255 characters"},
        RowCase{"ColorInCapitals", {"n", "GREEN", "", "", "pw", "", "", "", ""}, ""},
        RowCase{"ColorInSmallLetters", {"n", "green", "", "", "pw", "", "", "", ""}, "IllegalArgumentException:"},
        RowCase{"SecretShiftedIntoTheColor", {"n", SECRET, "", "", "pw", "", "", "", ""}, "IllegalArgumentException:"},
        RowCase{"Username255", {"n", "", "", N255, "pw", "", "", "", ""}, ""},
        RowCase{"Username256",
                {"n", "", "", N256, "pw", "", "", "", ""},
                "CsvValidationException:Username must be at most 255 characters"},
        RowCase{"EndDateWithoutWarningPeriod",
                {"n", "", "", "", "pw", "", "2030-01-31", "", ""},
                "IllegalArgumentException:"},
        RowCase{"WarningPeriodWithoutEndDateIsIgnored", {"n", "", "", "", "pw", "", "", SECRET, ""}, ""},
        RowCase{"WarningPeriodInSmallLetters",
                {"n", "", "", "", "pw", "", "2030-01-31", "never", ""},
                "IllegalArgumentException:"},
        RowCase{"OneDigitMonth", {"n", "", "", "", "pw", "", "2030-1-31", "NEVER", ""}, "DateTimeParseException:"},
        RowCase{"NoSuchDay", {"n", "", "", "", "pw", "", "2030-02-30", "NEVER", ""}, "DateTimeParseException:"},
        RowCase{"FiveDigitYearWithoutSign",
                {"n", "", "", "", "pw", "", "20300-01-31", "NEVER", ""},
                "DateTimeParseException:"},
        RowCase{"SignBeforeFourDigitYear",
                {"n", "", "", "", "pw", "", "+2030-01-31", "NEVER", ""},
                "DateTimeParseException:"},
        RowCase{
            "SecretShiftedIntoTheDate", {"n", "", "", "", "pw", "", SECRET, "NEVER", ""}, "DateTimeParseException:"},
        RowCase{"OnlyATotpSecret", {"n", "", "", "", "", "JBSWY3DP", "", "", ""}, ""},
        RowCase{"NoSecretAtAll",
                {"n", "", "https://x", "jo", "", "", "", "", ""},
                "CsvValidationException:No secrets given, either password, totp and/or comment is required"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VaultCsvImport, RejectedConstantsNameTheColumnAndTheAllowedNames) {
  try {
    recordOfRow(row({"n", "green", "", "", "pw", "", "", "", ""}));
    // FAIL() records the failure and returns from the test; it does not throw, so the handler
    // below does not swallow it.
    FAIL();
  } catch (const OrvaneException& e) {
    // The message lists the allowed names in full but not the rejected "green". A new color, or
    // another order of the colors, changes this text.
    EXPECT_EQ(std::string(e.what()),
              "The value in column 2 (color) is not one of NONE, GREEN, RED, BLUE, DARK, PINK_LAVENDER, CRIMSON_RED, "
              "MIDDLE_YELLOW, ANDROID_GREEN, SAGE, ARTICHOKE.");
  }
}

struct FileCase {
  const char* name;
  std::string text;
  std::vector<std::size_t> rowNumbers;  // of the records to create
  // Counts the header row as well, so it can exceed the number of records: a header and two data
  // rows give 3.
  std::size_t rowCount;
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class Files : public ::testing::TestWithParam<FileCase> {};

TEST_P(Files, RowsAndTheirNumbers) {
  std::istringstream in(GetParam().text);
  ImportFile file = readImportFile(in);
  std::vector<std::size_t> numbers;
  for (const auto& r : file.rows) numbers.push_back(r.number);
  // A record keeps the number of its row in the file, counted from 1 with the header included.
  // Below a header the first record is therefore row 2.
  EXPECT_EQ(numbers, GetParam().rowNumbers);
  EXPECT_EQ(file.rowCount, GetParam().rowCount);
}

// Rows are counted, not lines of text. In the last case the quoted field spans two lines, so b
// stands on the third line but is row 2. A last row without a line break at its end counts like
// the others, and an empty file gives zero rows without a failure.
INSTANTIATE_TEST_SUITE_P(
    Import, Files,
    ::testing::Values(FileCase{"Empty", "", {}, 0}, FileCase{"OnlyTheHeader", HEADER, {}, 1},
                      FileCase{"HeaderAndTwoRows", HEADER + "a,,,,p,,,,\nb,,,,p,,,,\n", {2, 3}, 3},
                      FileCase{"TwoRowsWithoutHeader", "a,,,,p,,,,\nb,,,,p,,,,", {1, 2}, 2},
                      // Only the first three header fields are looked at.
                      FileCase{"HeaderWithOtherTitles", "name,color,url,a,b,c,d,e,f\nx,,,,p,,,,\n", {2}, 2},
                      FileCase{"QuotedLineBreakStaysInOneRow", "a,,,,p,,,,\"two\nlines\"\nb,,,,p,,,,\n", {1, 2}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VaultCsvImport, QuotedLineBreakIsKeptInTheField) {
  // The break inside the quotes is CR LF and has to come back as both characters, not reduced to a
  // single LF.
  std::istringstream in("a,,,,p,,,,\"two\r\nlines\"\n");
  // at(0) throws when no row was read, so an empty result fails the test instead of reading past
  // the end.
  auto secrets = readImportFile(in).rows.at(0).record->getAdditionalObjects(
      orvane::norix::restcontract::AdditionalObjectKey<VaultRecordSecrets>("secret"));
  ASSERT_TRUE(secrets);
  EXPECT_EQ(secrets->getComment(), "two\r\nlines");
}

struct FailureCase {
  const char* name;
  std::string text;
  std::vector<std::string> chain;  // a line ending in ":" fixes only the kind
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class FileFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FileFailures, NameTheRowNeverTheContent) {
  std::vector<std::string> chain = failureOf(GetParam().text);
  const auto& expected = GetParam().chain;
  // The sizes have to agree before the loop, which uses the index of one list for the other.
  ASSERT_EQ(chain.size(), expected.size()) << ::testing::PrintToString(chain);
  for (std::size_t i = 0; i < chain.size(); ++i) {
    if (expected[i].back() == ':')
      EXPECT_EQ(chain[i].substr(0, expected[i].size()), expected[i]) << chain[i];
    else
      EXPECT_EQ(chain[i], expected[i]);
    // Every level of the chain is searched, since an inner cause is shown to the user as well as
    // the outer message.
    EXPECT_EQ(chain[i].find(SECRET), std::string::npos) << chain[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Import, FileFailures,
    ::testing::Values(
        FailureCase{"EmptyNameInTheSecondRow",
                    HEADER + ",,,," + SECRET + ",,,,\n",
                    {"RuntimeException:Error reading csv at line 2",
                     "CsvValidationException:Name must be between 1 and 255 characters"}},
        FailureCase{"CapitalisedHeaderIsADataRow",
                    "Name,Color,Url,Username,Password,Totp,Enddate,Warningperiod,Comment\n",
                    {"RuntimeException:Error reading csv at line 1", "IllegalArgumentException:"}},
        FailureCase{"ByteOrderMarkBeforeTheHeader",
                    "\xEF\xBB\xBF" + HEADER,
                    {"RuntimeException:Error reading csv at line 1", "IllegalArgumentException:"}},
        FailureCase{"HeaderWithEightFields",
                    "name,color,url,username,password,totp,enddate,warningperiod\n",
                    {"RuntimeException:Error reading csv at line 1",
                     "CsvValidationException:Invalid number of columns, must be 9"}},
        // A bad date passes on by itself, without the row; its text names the column, not what it holds.
        FailureCase{"BadDateInTheThirdRow",
                    "a,,,,p,,,,\nb,,,,p,,,,\nc,,,,p,," + SECRET + ",NEVER,\n",
                    {"DateTimeParseException:The value in column 7 (enddate) is not a date of the form yyyy-MM-dd "
                     "(such as 2030-01-31)."}},
        // A row that cannot be read at all names the last row read completely, and where the reader stopped.
        FailureCase{"UnclosedQuoteAfterTwoRows",
                    "a,,,,p,,,,\nb,,,,p,,,,\nc,,,,\"" + SECRET + ",,,,\n",
                    {"RuntimeException:Error reading csv at line 2",
                     "IOException:Malformed CSV at line 3, column 6: a quoted field is not closed (it opens here)"}},
        // A row of separators alone holds nine fields, however many it has.
        FailureCase{"ARowOfSeparatorsOnly",
                    "a,,,,p,,,,\n" + std::string(100000, ',') + "\"" + SECRET + "\nx\"\n",
                    {"RuntimeException:Error reading csv at line 2",
                     "CsvValidationException:Invalid number of columns, must be 9"}},
        FailureCase{"InvalidUtf8InTheFirstRow",
                    SECRET + "\xff,,,,p,,,,\n",
                    {"RuntimeException:Error reading csv at line 0",
                     "IOException:Malformed CSV at line 1, column 8: the text is not valid UTF-8"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VaultCsvImport, ALaterBadRowFailsTheWholeFile) {
  // Nothing is returned at all, so nothing of the good first row can be written.
  std::istringstream in("good,,,,p,,,,\nbad,,,,,,,,\n");
  // The second row has its nine fields and a name, but no password, totp or comment, so it fails
  // the check for secrets.
  EXPECT_THROW(readImportFile(in), OrvaneException);
}

// What the import holds is bounded, so an endless input (a device, a pipe that never closes) ends: its text and,
// for each checked row, the record made of it.
TEST(VaultCsvImport, HoldsAtMostItsLimit) {
  using orvane::cli::vault::csv::IMPORT_ROW_COST;
  const std::string rows = "a,,,,p,,,,\nb,,,,p,,,,\n";
  {
    std::istringstream in(rows);
    EXPECT_EQ(readImportFile(in, rows.size() + 2 * IMPORT_ROW_COST).rows.size(), 2u);
  }
  std::string small;
  for (int i = 0; i < 100; ++i) small += "a,,,,p,,,,\n";
  const std::string rowsMessage =
      " to hold, each counted with the record made of it, the most that an import holds; nothing was sent.";
  struct Case {
    std::string text;
    std::size_t limit;
    std::vector<std::string> chain;
  };
  const Case cases[] = {
      {rows,
       rows.size() + 2 * IMPORT_ROW_COST - 1,
       {"RuntimeException:Error reading csv at line 2", "IOException:The CSV file's rows take more than " +
                                                            std::to_string(rows.size() + 2 * IMPORT_ROW_COST - 1) +
                                                            " bytes" + rowsMessage}},
      // Many small rows: their text is far below the limit, the records made of them are not.
      {small,
       50 * IMPORT_ROW_COST,
       {"RuntimeException:Error reading csv at line 50",
        "IOException:The CSV file's rows take more than 51200 bytes" + rowsMessage}},
      // The first row alone is longer than the limit.
      {rows,
       10,
       {"RuntimeException:Error reading csv at line 0",
        "IOException:The CSV file is larger than 10 bytes, the most that an import reads; nothing was sent."}},
      // One row of separators that never ends: its fields are not held, its text ends it.
      {std::string(std::size_t{1} << 20, ',') + ",",
       std::size_t{1} << 20,
       {"RuntimeException:Error reading csv at line 0",
        "IOException:The CSV file is larger than 1 MiB (1048576 bytes), the most that an import reads; nothing was "
        "sent."}},
      // One row that never ends, as /dev/zero gives.
      {std::string(std::size_t{1} << 20, '\0') + "x",
       std::size_t{1} << 20,
       {"RuntimeException:Error reading csv at line 0",
        "IOException:The CSV file is larger than 1 MiB (1048576 bytes), the most that an import reads; nothing was "
        "sent."}},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.text);
    try {
      readImportFile(in, c.limit);
      ADD_FAILURE() << "read past the limit of " << c.limit;
    } catch (...) {
      EXPECT_EQ(chainOf(std::current_exception()), c.chain) << c.limit;
    }
  }
}

}  // namespace
