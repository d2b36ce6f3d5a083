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

// URI references as RFC 3986 has them. Any scheme passes here (login itself asks for https); what cannot be a
// reference at all is a usage error.
TEST(TypeConverter, UrisAreWholeReferences) {
  using norix::marshalling::Uri;
  for (const char* good : {"https://orvane.example.com",
                           "https://orvane.example.com/",
                           "https://orvane.example.com:8443/orvane/?a=b&c=/d?e#top/?",
                           "https://127.0.0.1:8443/",
                           "https://999.1.1.1/",  // a registered name that looks like an address
                           "https://[::1]:8443/",
                           "https://[2001:DB8::7]/",
                           "https://[1:2:3:4:5:6:7:8]/",
                           "https://[1:2:3:4:5:6:7::]/",
                           "https://[::ffff:192.0.2.1]/",
                           "https://[1:2:3:4:5:6:1.2.3.4]/",
                           "https://user:p%40ss@host/",
                           "https://host:/",
                           "https://h/a%20b/c:d@e;f=g",
                           "https://h/p#",
                           "http://127.0.0.1:1/",
                           "HTTPS://127.0.0.1:1/",
                           "example.com/orvane",
                           "/relative/path",
                           "mailto:a@b.example",
                           "file:///etc/hosts",
                           "//host/path",
                           ""})
    EXPECT_EQ(C::convert<Uri>("--uri", good).str(), good) << good;
  for (const char* bad :
       {"https://[::1", "https://a]b/", "https://h/p#f#g", "https://host:12x/", "https://host:8443:1/",
        "https://x.example/a b", "https://[::1]x/", "https://[::1]:x/", "https://[1:2:3:4:5:6:7:8:9]/",
        "https://[1:2:3:4:5:6:7::8]/", "https://[::1::2]/", "https://[12345::]/", "https://[:1::]/",
        "https://[::1.2.3.256]/", "https://[::01.2.3.4]/", "https://[1.2.3.4::]/", "https://[v1.fe]/",
        "https://[fe80::1%25eth0]/", "https://[]/", "https://a@b@c/", "https://h/%zz", "https://h/%4", "https://h/p^",
        "https://h/{x}", "https://h/a\\b", "https://h/?q=\"x\"",
        "https://b\xC3\xBC"
        "cher.example/",
        "1https://h/", ":foo", "ht tp://h/", "https://h/\x7F",
        // An http or https address names its host.
        "https:///x", "HTTPS://:8443/", "http://user@/"})
    EXPECT_THROW(C::convert<Uri>("--uri", bad), parser::ParseException) << bad;
  try {
    C::convert<Uri>("--uri", "https://[::1");
    FAIL();
  } catch (const parser::ParseException& e) {
    EXPECT_EQ(e.message(), "Invalid value for option '--uri': 'https://[::1' is not a valid URI");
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
