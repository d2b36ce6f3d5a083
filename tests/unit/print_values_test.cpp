// The simple-value printer, the shared date display and the text measures behind the columns.
#include <sstream>

#include <gtest/gtest.h>

#include "cli/print/OutputForm.h"
#include "cli/print/SimpleValuePrinter.h"
#include "local_zone_support.h"

namespace {

using namespace orvane::cli::print;
using namespace std::chrono_literals;
using orvane::norix::marshalling::parseInstant;

TEST(SimpleValuePrinter, EachFormShowsTheText) {
  // A server's text (a record's UUID) is escaped in the plain and detail forms; a secret that is the command's
  // result stays exact. The csv form is exact data either way.
  const std::string hostile = "id\x1b[2J\xC2\x9B\xE2\x80\xAE\r\n";
  const std::string shown = "id\\x1B[2J\\u009B\\u202E\\x0D\\x0A";
  struct Case {
    std::string form;
    std::string text;
    std::string expected;
    ValueText valueText = ValueText::Escaped;
  } cases[] = {
      {"plain", "s3cr3t", "s3cr3t\n"},  // no header line, nothing added
      {"detail", "s3cr3t", "value   s3cr3t\n"},
      {"detail", "", "value   \n"},
      {"csv", "say \"x\"", "\"value\"\n\"say \"\"x\"\"\"\n"},
      {"json", "s3cr3t", "\"value of s3cr3t\"\n"},  // the value itself, not the function's text
      {"plain", hostile, shown + "\n"},
      {"detail", hostile, "value   " + shown + "\n"},
      {"csv", hostile, "\"value\"\n\"" + hostile + "\"\n"},
      {"plain", hostile, hostile + "\n", ValueText::Exact},
      {"detail", hostile, "value   " + hostile + "\n", ValueText::Exact},
      {"csv", hostile, "\"value\"\n\"" + hostile + "\"\n", ValueText::Exact},
  };
  for (const auto& c : cases) {
    auto function = [&](const std::string&) { return Text(c.text); };
    auto printer = c.valueText == ValueText::Exact ? SimpleValuePrinter<std::string>::ofExact(function)
                                                   : SimpleValuePrinter<std::string>::of(function);
    std::ostringstream out;
    print(out, formOf(c.form), std::string("value of s3cr3t"), printer);
    EXPECT_EQ(out.str(), c.expected) << c.form << " " << static_cast<int>(c.valueText);
  }
}

TEST(SimpleValuePrinter, HeadersOnlyForTheExactWordCsv) {
  auto printer = SimpleValuePrinter<std::string>::of([](const std::string& s) { return Text(s); });
  for (auto [form, expected] : {std::pair{"csv", true}, {"plain", false}, {"detail", false}, {"CSV", false}})
    EXPECT_EQ(printer.printHeaders(form), expected) << form;
}

TEST(SimpleValuePrinter, NothingToShowPrintsNoRow) {
  // An absent value gives no element; a function without a text gives an empty cell.
  auto ofRecord = SimpleValuePrinter<Text>::of([](const Text& s) { return Text(*s); });
  auto noText = SimpleValuePrinter<std::string>::of([](const std::string&) { return Text(); });
  struct Case {
    std::string form;
    std::string absentValue;
    std::string absentText;
  } cases[] = {
      {"plain", "", "\n"},
      {"detail", "", ""},
      {"csv", "\"value\"\n", "\"value\"\n\"null\"\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream a, b;
    print(a, formOf(c.form), Text(), ofRecord);
    print(b, formOf(c.form), std::string("x"), noText);
    EXPECT_EQ(a.str(), c.absentValue) << c.form;
    EXPECT_EQ(b.str(), c.absentText) << c.form;
  }
}

Instant at(int y, unsigned mo, unsigned d, int h, int mi, int s = 0) {
  return date::sys_days{date::year{y} / mo / d} + std::chrono::hours{h} + std::chrono::minutes{mi} +
         std::chrono::seconds{s};
}

TEST(DateDisplay, FormatsInTheLocalZoneToTheMinute) {
  struct Case {
    Instant instant;
    std::string zone;
    std::string expected;
  } cases[] = {
      {at(2026, 1, 5, 9, 30, 59) + 999ms, "UTC", "2026-01-05 09:30"},  // seconds are dropped, not rounded
      {at(2026, 1, 5, 9, 30), "Europe/Amsterdam", "2026-01-05 10:30"},
      {at(2026, 7, 5, 9, 30), "Europe/Amsterdam", "2026-07-05 11:30"},  // summer time
      {at(2026, 1, 5, 2, 5), "America/New_York", "2026-01-04 21:05"},
      {at(2026, 3, 1, 0, 0), "Asia/Kolkata", "2026-03-01 05:30"},
      // The ends of the contract's years, and beyond what 64-bit nanoseconds hold.
      {parseInstant("0001-01-01T00:00:00Z"), "UTC", "0001-01-01 00:00"},
      {parseInstant("1601-01-01T00:00:00Z"), "UTC", "1601-01-01 00:00"},
      {parseInstant("1677-09-21T00:12:43.145224191Z"), "UTC", "1677-09-21 00:12"},
      {parseInstant("2262-04-11T23:47:16.854775808Z"), "UTC", "2262-04-11 23:47"},
      {parseInstant("9999-12-31T23:59:59.999999999Z"), "UTC", "9999-12-31 23:59"},
      {parseInstant("9999-12-31T23:59:59Z"), "America/New_York", "9999-12-31 18:59"},
      {parseInstant("9999-12-31T23:59:59Z"), "Asia/Kolkata", "+10000-01-01 05:29"},  // "uuuu" beyond four digits
  };
  for (const auto& c : cases) {
    orvane::testsupport::ScopedZone zone(c.zone);
    EXPECT_EQ(CLIObjectPrinterBase::format(c.instant), c.expected) << c.zone << " " << c.instant;
  }
  EXPECT_EQ(CLIObjectPrinterBase::format(std::nullopt), std::nullopt);
}

TEST(DateDisplay, FormatFutureShowsNowAndLaterOnly) {
  const Instant now = at(2026, 1, 5, 9, 30);
  EXPECT_EQ(CLIObjectPrinterBase::formatFuture(now, now), CLIObjectPrinterBase::format(now));
  EXPECT_EQ(CLIObjectPrinterBase::formatFuture(now + 1min, now), CLIObjectPrinterBase::format(now + 1min));
  EXPECT_EQ(CLIObjectPrinterBase::formatFuture(now - 1ns, now), std::nullopt);
  EXPECT_EQ(CLIObjectPrinterBase::formatFuture(std::nullopt, now), std::nullopt);
}

TEST(TextMeasure, Utf16UnitsAndUpperCase) {
  struct Case {
    std::string text;
    std::size_t units;
    std::string upper;
  } cases[] = {
      {"", 0, ""},
      {"plain ascii 1", 13, "PLAIN ASCII 1"},
      {"Zoë", 3, "ZOË"},
      {"Straße", 6, "STRASSE"},
      {"😀 smile", 8, "😀 SMILE"},  // beyond U+FFFF: two units
      {"ﬁle", 3, "FILE"},
      {"Ωμέγα", 5, "ΩΜΈΓΑ"},
      {"日本", 2, "日本"},
      // Letters whose capital is more than one character: Armenian "և", Greek with a diaeresis and an accent or
      // an iota subscript, "ǰ", and the Hebrew-block Armenian ligatures.
      {"Երևան", 5, "ԵՐԵՒԱՆ"},
      {"ΐᾳ", 2, "Ϊ́ΑΙ"},
      {"ǰ ﬓ", 3, "J̌ ՄՆ"},
      {"თბილისი", 7, "ᲗᲑᲘᲚᲘᲡᲘ"},  // Georgian letters have had capitals since Unicode 11
      {std::string("a\xff"
                   "b"),
       3,
       std::string("A\xff"
                   "B")},  // a stray byte counts one and is kept
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf16Length(c.text), c.units) << c.text;
    EXPECT_EQ(upperCase(c.text), c.upper) << c.text;
  }
}

TEST(OutputLine, TextFormAndValueTexts) {
  EXPECT_EQ(OutputLine("Name", "Ops").toString(), "OutputLine[header=Name, value=Ops]");
  EXPECT_EQ(OutputLine("Email", std::nullopt).toString(), "OutputLine[header=Email, value=null]");
  EXPECT_EQ(OutputLine("a", "b"), OutputLine("a", "b"));
  EXPECT_NE(OutputLine("a", std::nullopt), OutputLine("a", ""));
  EXPECT_EQ(std::hash<OutputLine>{}(OutputLine("a", "b")), std::hash<OutputLine>{}(OutputLine(std::string("a"), "b")));
  EXPECT_EQ(OutputLine("a", std::nullopt).hashCode(), 31 * std::hash<std::string>{}("a"));
  EXPECT_EQ(textOf(true), "true");
  EXPECT_EQ(textOf(std::optional<bool>()), std::nullopt);
  EXPECT_EQ(textOf(std::optional<std::int32_t>(-42)), "-42");
}

}  // namespace
