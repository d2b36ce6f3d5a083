// The direct paths of the text-form codecs (instants and dates as the server writes them) against the general
// formatters and parsers: same values, same texts, same failures.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "norix/marshalling/JsonWriter.h"
#include "norix/marshalling/ObjectMapper.h"

namespace {

using namespace orvane::norix::marshalling;
using orvane::norix::commons::JsonReadException;

// Checks the text forms of instants, dates, UUIDs and URIs, and the escaping of strings. For
// instants and dates, readOutcome goes through ObjectMapper while generalOutcome calls the parse
// function itself; both reduce the result to a string starting with "read" or "failed", so one
// comparison covers value and error message alike. Writes are compared with formatInstant and
// formatDate, and JsonWriter's escaping with the simple loop in escapedByteByByte. The quotes are
// added here without escaping, so the text passed in must contain no quote, backslash or control
// character.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The read of a text as T, or the failure's message.
template <class T>
std::string readOutcome(const std::string& text, std::string (*format)(const T&)) {
  try {
    // The value is formatted again, so two spellings of the same instant give the same outcome,
    // and T can be deduced from the formatter passed in.
    return "read " + format(ObjectMapper::readValue<T>(quoted(text)));
  } catch (const JsonReadException& e) {
    return std::string("failed: ") + e.what();
  }
}

template <class T, class Parse>
std::string generalOutcome(const std::string& text, std::string (*format)(const T&), Parse parse, const char* what) {
  // The parser's own message is discarded. What the mapper must report is the fixed text, for
  // example "failed: not a valid date".
  try {
    return "read " + format(parse(text));
  } catch (const orvane::norix::commons::OrvaneException&) {
    return std::string("failed: not a valid ") + what;
  }
}

TEST(TextCodecs, InstantsReadAsTheGeneralParserReadsThem) {
  // Two pairs of texts lie on either side of the signed 64-bit range of nanoseconds counted from
  // 1970: fractions .854775807 and .854775808 in 2262, .145224192 and .145224191 in 1677. Instant
  // itself reaches far beyond both, so a short cut that counts in 64 bits must not wrap there.
  for (const std::string text :
       {"2026-01-05T09:30:00Z", "2026-01-05T09:30:00.250Z", "2026-01-05T09:30:00.000250Z", "2026-01-05T09:30:00.1Z",
        "2026-01-05T09:30:00.123456789Z", "1970-01-01T00:00:00Z", "1969-12-31T23:59:59.999999999Z",
        "1677-09-21T00:12:43.145224192Z", "2262-04-11T23:47:16.854775807Z", "2024-02-29T12:00:00Z",
        "2262-04-11T23:47:16.854775808Z", "1677-09-21T00:12:43.145224191Z", "9999-12-31T23:59:59Z",
        "0000-01-01T00:00:00Z", "0001-01-01T00:00:00Z",
        // left to the general parser: accepted there
        "2026-01-05t09:30:00z", "2026-01-05T09:30Z", "2026-01-05T10:30:00+01:00", "2026-01-05T09:30:00,5Z",
        "+2026-01-05T09:30:00Z", "+10000-01-01T00:00:00Z", "-0001-01-01T00:00:00Z",
        // refused
        "2026-01-05T09:30:00.Z", "2026-01-05T09:30:00.1234567890Z", "2026-13-05T09:30:00Z", "2023-02-29T09:30:00Z",
        "2026-01-05T24:00:00Z", "2026-01-05T09:60:00Z", "2026-01-05T09:30:60Z", "+32768-01-01T00:00:00Z",
        "-32767-01-01T00:00:00+00:01", "2026-01-05T09:3a:00Z", "2026-01-05 09:30:00Z", "2026-01-05T09:30:00", "",
        "yesterday"}) {
    EXPECT_EQ(readOutcome<Instant>(text, formatInstant), generalOutcome(text, formatInstant, parseInstant, "instant"))
        << text;
  }
}

TEST(TextCodecs, InstantsWriteAsTheGeneralFormatterWritesThem) {
  using std::chrono::nanoseconds;
  // The values vary the length of the fraction (none, milliseconds, microseconds, nanoseconds) and
  // the sign. For -1 the seconds must round down, giving 1969-12-31T23:59:59.999999999Z; rounding
  // towards zero would land in 1970.
  for (std::int64_t ns : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{1000}, std::int64_t{1000000},
                          std::int64_t{1767605400250000000}, std::int64_t{-86400000000000}, INT64_MAX,
                          std::int64_t{1767605400000001000}, std::int64_t{-1767605400123456789}}) {
    Instant instant{nanoseconds(ns)};
    EXPECT_EQ(ObjectMapper::writeValueAsString(instant), quoted(formatInstant(instant))) << ns;
  }
}

// The ends of the span are written without overflowing, by both writers.
TEST(TextCodecs, InstantsAtTheEndsOfTheSpanAreWritten) {
  // The first instant falls on a whole second and has no fraction, while the last one needs all
  // nine digits. Years beyond four digits carry a sign.
  EXPECT_EQ(ObjectMapper::writeValueAsString(Instant::min()), R"("-32767-01-01T00:00:00Z")");
  EXPECT_EQ(ObjectMapper::writeValueAsString(Instant::max()), R"("+32767-12-31T23:59:59.999999999Z")");
  EXPECT_EQ(formatInstant(Instant::min()), "-32767-01-01T00:00:00Z");
  EXPECT_EQ(formatInstant(Instant::max()), "+32767-12-31T23:59:59.999999999Z");
  // Parsing must hit the ends exactly, so the range can be written and read without losing a
  // nanosecond.
  EXPECT_EQ(parseInstant("-32767-01-01T00:00:00Z"), Instant::min());
  EXPECT_EQ(parseInstant("+32767-12-31T23:59:59.999999999Z"), Instant::max());
}

TEST(TextCodecs, DatesReadAndWriteAsTheGeneralFunctionsDo) {
  // 2024 is a leap year and 2023 is not, so the same day is valid in one and refused in the other;
  // 2027-06-31 fails because June has 30 days.
  for (const std::string text : {"2027-06-30", "0001-01-01", "9999-12-31", "2024-02-29", "0000-03-01",
                                 // the general parser's own forms
                                 "+10000-01-01", "-0001-01-01", "+2027-06-30",
                                 // refused
                                 "2023-02-29", "2027-13-01", "2027-00-10", "2027-06-31", "2027-6-30", "2027/06/30",
                                 "20270630", "2027-06-30T00:00:00Z", ""}) {
    EXPECT_EQ(readOutcome<LocalDate>(text, formatDate), generalOutcome(text, formatDate, parseDate, "date")) << text;
  }
  // The years 5, 12345 and -44 do not fit a plain four-digit year, so padding and sign have to
  // agree with formatDate.
  for (const LocalDate& date : {LocalDate{date::year{2027} / 6 / 30}, LocalDate{date::year{5} / 1 / 2},
                                LocalDate{date::year{12345} / 1 / 1}, LocalDate{date::year{-44} / 3 / 15}}) {
    EXPECT_EQ(ObjectMapper::writeValueAsString(date), quoted(formatDate(date)));
  }
}

TEST(TextCodecs, OtherTextFormsKeepTheirFailures) {
  EXPECT_THROW(ObjectMapper::readValue<Uuid>(R"("not-a-uuid")"), JsonReadException);
  EXPECT_THROW(ObjectMapper::readValue<Uri>(R"("has space")"), JsonReadException);
  // The input is a JSON number, not a string, and must end in the same exception type as a
  // malformed text.
  EXPECT_THROW(ObjectMapper::readValue<Uuid>("5"), JsonReadException);
  // Upper-case digits are accepted on reading, but the value is always shown in lower case.
  EXPECT_EQ(ObjectMapper::readValue<Uuid>(R"("0F8FAD5B-D9CB-469F-A165-70867728950E")").str(),
            "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(ObjectMapper::writeValueAsString(Uri::parse("https://h/x?a=1")), R"("https://h/x?a=1")");
  try {
    ObjectMapper::readValue<Uuid>(R"("s3cr3t")");
    FAIL();
  } catch (const JsonReadException& e) {
    // The whole message is compared, which also proves that the refused text is not repeated in
    // it.
    EXPECT_STREQ(e.what(), "not a valid UUID");
  }
}

// The escaping looks at several bytes at once: every length up to a few words, with a byte that needs an escape
// (or a harmless multi-byte character) at every place, against a plain byte-by-byte escape.
std::string escapedByteByByte(std::string_view text) {
  // The surrounding quotes belong to the result, as they do in what appendEscaped writes.
  std::string out = "\"";
  // Unsigned matters: where char is signed, a byte such as 0xC3 would be negative, pass the test
  // for less than 0x20 and be escaped by mistake.
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (c < 0x20) {
          static constexpr char hex[] = "0123456789ABCDEF";
          out += "\\u00";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

TEST(TextCodecs, EscapingMatchesAByteByByteEscapeAtEveryPlace) {
  for (std::size_t length = 0; length <= 40; ++length) {
    // The zero byte is built with a count, because a std::string made from the literal "\0" would
    // be empty.
    for (const std::string& special :
         std::vector<std::string>{"\"", "\\", "\n", std::string(1, '\0'), "\x1F", "\x7F", "\xC3\xA9", " "}) {
      // The upper bound is included, so the special text is also tried behind the last letter; a
      // length of 3 gives the places 0 to 3.
      for (std::size_t at = 0; at <= length; ++at) {
        std::string text(length, 'a');
        text.insert(at, special);
        std::string written;
        JsonWriter::appendEscaped(written, text);
        ASSERT_EQ(written, escapedByteByByte(text)) << "length " << length << " at " << at;
        // The same text goes through key and string as well, so both must escape exactly as
        // appendEscaped does.
        JsonWriter w;
        w.beginObject();
        w.key(text);
        w.string(text);
        w.endObject();
        ASSERT_EQ(w.str(), "{" + written + ":" + written + "}") << "length " << length << " at " << at;
      }
    }
  }
}

}  // namespace
