// Conversion of option values: strict ISO forms, enumerations by name with an upper-case fallback.
#include <gtest/gtest.h>

#include "cli/parser/ParseException.h"
#include "cli/types/OrvaneCLITypeConverter.h"

namespace orvane::cli::types {
namespace {

using C = OrvaneCLITypeConverter;
using norix::marshalling::formatInstant;
using norix::marshalling::Instant;
using norix::marshalling::LocalDate;

TEST(TypeConverter, CalendarDatesAreStrict) {
  EXPECT_EQ(C::convert<LocalDate>("--enddate", "2024-02-29"), date::year{2024} / 2 / 29);
  for (const char* bad : {"2025-1-5", "2025-02-30", "2023-02-29", "31-12-2025", "25-12-31", "+2025-12-31",
                          "2025-12-31T00:00", "", "2025/12/31"})
    EXPECT_THROW(C::convert<LocalDate>("--enddate", bad), parser::ParseException) << bad;
}

TEST(TypeConverter, TimesAndDateTimes) {
  EXPECT_EQ(C::convert<LocalTime>("--t", "09:05"), (LocalTime{9, 5, 0, 0}));
  EXPECT_EQ(C::convert<LocalTime>("--t", "23:59:58.123456789"), (LocalTime{23, 59, 58, 123456789}));
  EXPECT_EQ(C::convert<LocalTime>("--t", "10:00:00.5"), (LocalTime{10, 0, 0, 500000000}));
  for (const char* bad : {"24:00", "9:05", "10:60", "10:00:00.1234567890", "10"})
    EXPECT_THROW(C::convert<LocalTime>("--t", bad), parser::ParseException) << bad;

  auto dt = C::convert<LocalDateTime>("--t", "2025-03-01T10:15:30");
  EXPECT_EQ(dt.date, date::year{2025} / 3 / 1);
  EXPECT_EQ(dt.time, (LocalTime{10, 15, 30, 0}));
  EXPECT_THROW(C::convert<LocalDateTime>("--t", "2025-03-01 10:15"), parser::ParseException);

  EXPECT_EQ(formatInstant(C::convert<Instant>("--t", "2025-03-01T10:15:30Z")), "2025-03-01T10:15:30Z");
  EXPECT_EQ(formatInstant(C::convert<Instant>("--t", "2025-03-01T10:15:30+01:00")), "2025-03-01T09:15:30Z");
  EXPECT_THROW(C::convert<Instant>("--t", "2025-03-01T10:15:30"), parser::ParseException);
  // The ends of the years 0001 to 9999, to the nanosecond.
  EXPECT_EQ(formatInstant(C::convert<Instant>("--t", "9999-12-31T23:59:59.999999999Z")),
            "9999-12-31T23:59:59.999999999Z");
  EXPECT_EQ(formatInstant(C::convert<Instant>("--t", "0001-01-01T00:30:00+01:00")), "0000-12-31T23:30:00Z");

  auto zoned = C::convert<ZonedDateTime>("--t", "2025-03-01T10:15:30+01:00[Europe/Amsterdam]");
  EXPECT_EQ(zoned.offsetSeconds, 3600);
  EXPECT_EQ(zoned.zone, "Europe/Amsterdam");
  EXPECT_FALSE(C::convert<ZonedDateTime>("--t", "2025-03-01T10:15:30-02:30").zone.has_value());
  EXPECT_THROW(C::convert<ZonedDateTime>("--t", "2025-03-01T10:15:30+01:00[]"), parser::ParseException);
}

TEST(TypeConverter, NumbersUuidsUrisAndPaths) {
  EXPECT_EQ(C::convert<std::int32_t>("--index", "+7"), 7);
  EXPECT_EQ(C::convert<std::int32_t>("--index", "-2147483648"), INT32_MIN);
  for (const char* bad : {"2147483648", "1.0", " 1", "", "0x1", "+-1"})
    EXPECT_THROW(C::convert<std::int32_t>("--index", bad), parser::ParseException) << bad;

  EXPECT_THROW(C::convert<norix::marshalling::Uuid>("--group", "not-a-uuid"), parser::ParseException);
  EXPECT_EQ(C::convert<std::filesystem::path>("--file", "rel/file.csv"), std::filesystem::path("rel/file.csv"));
}

// URI references as RFC 3986 has them, with the characters beyond US-ASCII that RFC 3987 allows. Any scheme
// passes here (login itself asks for https); what cannot be a reference at all, and an http or https address
// without a host, is a usage error.
TEST(TypeConverter, UrisAreWholeReferences) {
  using norix::marshalling::Uri;
  for (const char* good :
       {"https://orvane.example.com", "https://orvane.example.com/",
        "https://orvane.example.com:8443/orvane/?a=b&c=/d?e#top/?", "https://127.0.0.1:8443/",
        "https://999.1.1.1/",  // a registered name that looks like an address
        "https://[::1]:8443/", "https://[2001:DB8::7]/", "https://[1:2:3:4:5:6:7:8]/", "https://[1:2:3:4:5:6:7::]/",
        "https://[::ffff:192.0.2.1]/", "https://[1:2:3:4:5:6:1.2.3.4]/", "https://user:p%40ss@host/", "https://host:/",
        "https://h/a%20b/c:d@e;f=g", "https://h/p#", "http://127.0.0.1:1/", "HTTPS://127.0.0.1:1/",
        "example.com/orvane", "/relative/path", "mailto:a@b.example", "file:///etc/hosts", "//host/path", "",
        // Beyond US-ASCII: host, user information, path, query and fragment.
        "https://b\xC3\xBC"
        "cher.example/",
        "https://host/p\xC3\xA4th/", "https://j\xC3\xB6rg@host/",
        "https://host/\xE6\x97\xA5\xE6\x9C\xAC?q=\xC3\xA9#\xC3\xA9",
        "https://host/\xF0\x9F\x98\x80",   // U+1F600, beyond the first plane
        "https://host/\xC2\xA0",           // U+00A0, the first of them
        "https://host/\xEF\xBF\xAF",       // U+FFEF, the last of its range
        "https://host/?\xEE\x80\x80",      // U+E000, private use: in a query
        "https://host/?\xF4\x8F\xBF\xBD",  // U+10FFFD, private use: in a query
        // U+202F and U+2065, beside the bidirectional controls below
        "https://host/\xE2\x80\xAF?\xE2\x81\xA5", "/\xC3\xA4"})
    EXPECT_EQ(C::convert<Uri>("--uri", good).str(), good) << good;
  for (const char* bad :
       {"https://[::1", "https://a]b/", "https://h/p#f#g", "https://host:12x/", "https://host:8443:1/",
        "https://x.example/a b", "https://[::1]x/", "https://[::1]:x/", "https://[1:2:3:4:5:6:7:8:9]/",
        "https://[1:2:3:4:5:6:7::8]/", "https://[::1::2]/", "https://[12345::]/", "https://[:1::]/",
        "https://[::1.2.3.256]/", "https://[::01.2.3.4]/", "https://[1.2.3.4::]/", "https://[v1.fe]/",
        "https://[fe80::1%25eth0]/", "https://[]/", "https://a@b@c/", "https://h/%zz", "https://h/%4", "https://h/p^",
        "https://h/{x}", "https://h/a\\b", "https://h/?q=\"x\"", "1https://h/", ":foo", "ht tp://h/", "https://h/\x7F",
        // An http or https address names its host, in an authority.
        "https:///x", "HTTPS://:8443/", "http://user@/", "https:/path", "https:host", "HTTP:/127.0.0.1:1/", "https:",
        // Not UTF-8: a lone byte, a cut sequence, an overlong form, a surrogate, beyond U+10FFFF.
        "https://host/\xFF", "https://host/\xC3", "https://host/\xC0\xAF", "https://host/\xED\xA0\x80",
        "https://host/\xF4\x90\x80\x80",
        // Bidirectional controls, which would show the address in another order (RFC 3987, section 4.1): U+202E
        // in the host and the path, U+200F in the query, U+2066 in the fragment, U+061C in the user information.
        "https://evil\xE2\x80\xAE"
        "moc.example/",
        "https://host/a\xE2\x80\xAE"
        "b/",
        "https://host/?q=\xE2\x80\x8F", "https://host/#\xE2\x81\xA6", "https://j\xD8\x9C@host/",
        // Characters beyond US-ASCII that RFC 3987 leaves out, or only where it does.
        "https://host/\xC2\x85",          // U+0085, a control
        "https://host/\xEF\xB7\x90",      // U+FDD0, a non-character
        "https://host/\xEF\xBF\xBE",      // U+FFFE
        "https://host/\xF0\x9F\xBF\xBE",  // U+1FFFE
        "https://host/\xF3\xA0\x80\x81",  // U+E0001, a tag
        "https://host/\xEE\x80\x80",      // U+E000, private use outside the query
        "https://host/#\xEE\x80\x80",     // ... and in the fragment
        "https://h\xEE\x80\x80st/",       // ... and in the host
        "https://host:8\xD9\xA0/",        // an Arabic-Indic digit in the port
        "https://[::\xC3\xA4]/",          // beyond ASCII in an IP literal
        "h\xC3\xA4ttps://host/"})
    EXPECT_THROW(C::convert<Uri>("--uri", bad), parser::ParseException) << bad;
  try {
    C::convert<Uri>("--uri", "https://[::1");
    FAIL();
  } catch (const parser::ParseException& e) {
    EXPECT_EQ(e.message(), "Invalid value for option '--uri': 'https://[::1' is not a valid URI");
  }
}

// The host of an http or https address is reached by its A-label form: one without it is a usage error; other
// schemes reach login's own check.
TEST(TypeConverter, UriHostsHaveAnALabelForm) {
  using norix::marshalling::Uri;
  for (const char* good : {"https://B\xC3\x9C"
                           "CHER.example/",
                           "https://b%C3%BCcher.example/",
                           "http://www.b\xC3\xBC"
                           "cher.example:8443/",
                           "https://a_b.example/", "https://xn--zz.example/",
                           "ftp://\xCC\x81"
                           "b.example/"})
    EXPECT_EQ(C::convert<Uri>("--uri", good).str(), good) << good;
  for (const char* bad : {"https://\xCC\x81"
                          "b.example/",
                          "https://%CC%81b.example/", "HTTP://b%FCcher.example/", "https://a%2Fb.example/",
                          "https://j\xC3\xB6rg@b\xC3\xBC%20cher.example/"})
    EXPECT_THROW(C::convert<Uri>("--uri", bad), parser::ParseException) << bad;
  try {
    C::convert<Uri>("--uri", "https://%CC%81b.example/");
    FAIL();
  } catch (const parser::ParseException& e) {
    EXPECT_EQ(e.message(), "Invalid value for option '--uri': 'https://%CC%81b.example/' is not a valid URI");
  }
}

TEST(TypeConverter, EnumerationsExactThenUpperCase) {
  std::vector<std::string> constants = {"PASSWORD", "FILE", "TOTP"};
  EXPECT_EQ(C::convertEnum("--type", "TOTP", constants), "TOTP");
  EXPECT_EQ(C::convertEnum("--type", "file", constants), "FILE");
  EXPECT_EQ(C::convertEnum("--type", "Password", constants), "PASSWORD");
  try {
    C::convertEnum("--type", "secret", constants);
    FAIL();
  } catch (const parser::ParseException& e) {
    EXPECT_EQ(e.message(), "Invalid value for option '--type': 'secret' is not one of PASSWORD, FILE, TOTP");
  }
}

}  // namespace
}  // namespace orvane::cli::types
