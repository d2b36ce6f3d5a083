/*
 * Turns the value types of the contract into text and back. The parsers first check the shape of
 * the text, then convert its digits and check their ranges, and end in a value or an
 * IllegalArgumentException; the tryParse forms return an empty optional instead. Uuid and Uri hold
 * only text, so a Uri accessor splits that text again on each call. Instants and durations keep
 * their nanoseconds in 0 to 999'999'999 even before zero, and much of the arithmetic here exists
 * to turn that form into signed text and back. Calls share no changing state: the regexes are
 * static constants built on first use, so no order of calls is needed.
 */
#include "norix/marshalling/ValueTypes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <limits>
#include <ostream>
#include <random>
#include <regex>

#include "norix/commons/Exceptions.h"
#include "norix/commons/Text.h"

namespace orvane::norix::marshalling {

using commons::IllegalArgumentException;

namespace {

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Reads a whole decimal integer and fails on empty text, on overflow of Int and on leftover
// characters. With "80x" it returns false although `out` already holds 80, so callers that test
// the result must not use `out` after a failure.
template <class Int>
bool parseInt(std::string_view text, Int& out) {
  if (text.empty()) return false;
  // std::from_chars accepts a leading minus but not a plus, so the plus is dropped first.
  if (text.front() == '+') text.remove_prefix(1);
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// Being [[noreturn]], this can end a function that must return a value, as in parseMonth, and the
// code after a failed check can rely on the check having passed.
[[noreturn]] void invalid(std::string_view what, std::string_view text) {
  throw IllegalArgumentException("Text '" + std::string(text) + "' is not a valid " + std::string(what));
}

}  // namespace

// --- UUID -------------------------------------------------------------------------------------------------

std::optional<Uuid> Uuid::tryParse(std::string_view text) {
  // With the length fixed at 36, the four hyphen positions below split the text into 8-4-4-4-12
  // digits.
  if (text.size() != 36) return std::nullopt;
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (out[i] != '-') return std::nullopt;
    } else {
      if (!isHex(out[i])) return std::nullopt;
      // Equality, order and hash all work on the stored text, so upper-case digits are folded
      // here; otherwise one UUID written in two cases would give two different map keys.
      if (out[i] >= 'A' && out[i] <= 'F') out[i] = static_cast<char>(out[i] - 'A' + 'a');
    }
  }
  return Uuid(std::move(out));
}

Uuid Uuid::parse(std::string_view text) {
  if (auto u = tryParse(text)) return *u;
  throw IllegalArgumentException("Invalid UUID string: " + std::string(text));
}

Uuid Uuid::random() {
  std::random_device rd;
  std::array<std::uint8_t, 16> b{};
  for (auto& x : b) x = static_cast<std::uint8_t>(rd());
  // Sets the upper half of byte 6 to 4, the version of a random UUID: 0xff becomes 0x4f.
  b[6] = static_cast<std::uint8_t>((b[6] & 0x0f) | 0x40);
  // Sets the top two bits of byte 8 to binary 10, the variant: 0xff becomes 0xbf, and the first
  // digit of the fourth group is 8, 9, a or b.
  b[8] = static_cast<std::uint8_t>((b[8] & 0x3f) | 0x80);
  // 36 characters and the closing zero. The digits are written in lower case, which lets the text
  // go to the constructor without passing through tryParse.
  char buf[37];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return Uuid(buf);
}

// --- URI --------------------------------------------------------------------------------------------------

namespace {
// The split of RFC 3986, appendix B: ^(([^:/?#]+):)?(//([^/?#]*))?([^?#]*)(\?([^#]*))?(#(.*))?
// Done by hand: the standard library's regex engine recurses once per character and would overflow the stack on
// long addresses.
struct UriParts {
  std::optional<std::string_view> scheme;
  std::optional<std::string_view> authority;
  std::string_view path;
  std::optional<std::string_view> query;
  std::optional<std::string_view> fragment;
};

// The first of the characters of `set` in `t`, or npos. (string_view::find_first_of looks the set up once per
// character through the C library.)
std::size_t firstOf(std::string_view t, std::string_view set) {
  // The text is the outer loop, so the earliest position wins whatever the order of the characters
  // in `set`.
  for (std::size_t i = 0; i < t.size(); ++i)
    for (char c : set)
      if (t[i] == c) return i;
  return std::string_view::npos;
}

UriParts splitUri(std::string_view t) {
  UriParts p;
  // A colon ends a scheme only when it comes before any slash, question mark or hash: "a/b:c" is
  // all path. The test for i > 0 keeps ":x" from having an empty scheme.
  std::size_t i = firstOf(t, ":/?#");
  if (i != std::string_view::npos && i > 0 && t[i] == ':') {
    p.scheme = t.substr(0, i);
    t.remove_prefix(i + 1);
  }
  if (t.starts_with("//")) {
    t.remove_prefix(2);
    // npos is the largest size_t, so std::min turns "not found" into the rest of the text.
    std::size_t e = std::min(firstOf(t, "/?#"), t.size());
    p.authority = t.substr(0, e);
    t.remove_prefix(e);
  }
  std::size_t e = std::min(firstOf(t, "?#"), t.size());
  p.path = t.substr(0, e);
  t.remove_prefix(e);
  if (t.starts_with('?')) {
    t.remove_prefix(1);
    // Only a hash ends the query; further question marks belong to it.
    e = std::min(t.find('#'), t.size());
    p.query = t.substr(0, e);
    t.remove_prefix(e);
  }
  if (t.starts_with('#')) p.fragment = t.substr(1);
  return p;
}

// Checks the characters first and the scheme afterwards. Empty text passes both and gives a Uri
// equal to a default-constructed one.
bool validUriText(std::string_view text) {
  // A table rather than a search of the allowed characters per character: links are read by the hundred.
  static constexpr auto allowed = [] {
    // Has 128 entries only, so the test for bytes from 0x80 up must stay ahead of the lookup.
    std::array<bool, 128> t{};
    for (char c :
         std::string_view("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~:/?#[]@!$&'()*+,;="))
      t[static_cast<unsigned char>(c)] = true;
    return t;
  }();
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '%') {
      // Both digits must lie within the text: "%4" at the end fails here, before text[i + 2] could
      // be read out of bounds.
      if (i + 2 >= text.size()) return false;
      if (!isHex(text[i + 1]) || !isHex(text[i + 2])) return false;
      // Steps over the two digits; the loop's own increment moves past the last of them.
      i += 2;
      continue;
    }
    if (static_cast<unsigned char>(c) >= 0x80) continue;  // non-ASCII "other" characters are kept as given
    if (!allowed[static_cast<unsigned char>(c)]) return false;
  }
  UriParts parts = splitUri(text);
  if (parts.scheme) {
    std::string_view scheme = *parts.scheme;
    // scheme[0] exists because splitUri never reports an empty scheme.
    if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
    for (char c : scheme)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

std::string lower(std::string_view s) { return commons::toLowerAscii(s); }
}  // namespace

std::optional<Uri> Uri::tryParse(std::string_view text) {
  if (!validUriText(text)) return std::nullopt;
  return Uri(std::string(text));
}

Uri Uri::parse(std::string_view text) {
  if (auto u = tryParse(text)) return *u;
  throw IllegalArgumentException("Illegal URI: " + std::string(text));
}

std::string Uri::scheme() const { return lower(std::string(splitUri(text_).scheme.value_or(""))); }
std::string Uri::authority() const { return std::string(splitUri(text_).authority.value_or("")); }
std::string Uri::path() const { return std::string(splitUri(text_).path); }
std::string Uri::query() const { return std::string(splitUri(text_).query.value_or("")); }

std::string Uri::host() const {
  std::string a = authority();
  // Drops the user info up to the last '@', so a colon within it is not taken for the one before
  // the port.
  if (auto at = a.rfind('@'); at != std::string::npos) a = a.substr(at + 1);
  // Brackets are handled before the colon search because an IPv6 address contains colons itself:
  // "[::1]:80" gives "::1".
  if (!a.empty() && a[0] == '[') {
    auto close = a.find(']');
    return lower(a.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  }
  if (auto colon = a.rfind(':'); colon != std::string::npos) a = a.substr(0, colon);
  return lower(a);
}

std::optional<int> Uri::port() const {
  std::string a = authority();
  if (auto at = a.rfind('@'); at != std::string::npos) a = a.substr(at + 1);
  auto close = a.rfind(']');
  auto colon = a.rfind(':');
  // A colon left of the closing bracket is part of the address: "[::1]" has no port, while
  // "[::1]:80" has 80.
  if (colon == std::string::npos || (close != std::string::npos && colon < close)) return std::nullopt;
  int p = 0;
  // A colon with nothing behind it, as in "h:", or a number too large for int counts as no port.
  if (!parseInt(std::string_view(a).substr(colon + 1), p)) return std::nullopt;
  return p;
}

// --- Instants and dates -----------------------------------------------------------------------------------

InstantParts splitInstant(const Instant& instant) {
  // Integer division rounds toward zero, but a moment before the epoch belongs to the earlier day.
  // Second -1 first gives day 0 and second -1; the correction makes it day -1 and second 86399,
  // which is 1969-12-31T23:59:59. The nanosecond needs no correction, as it counts forward in
  // either case.
  std::int64_t day = instant.epochSecond() / 86400;
  std::int64_t secOfDay = instant.epochSecond() % 86400;
  if (secOfDay < 0) {
    secOfDay += 86400;
    --day;
  }
  return {day, secOfDay, instant.nano()};
}

std::ostream& operator<<(std::ostream& out, const Instant& instant) { return out << formatInstant(instant); }

std::string formatInstant(const Instant& instant) {
  const auto [day, secOfDay, ns] = splitInstant(instant);
  // The narrowing to date::days loses nothing, since the span of Instant keeps the day count
  // small.
  date::year_month_day ymd{date::sys_days{date::days{day}}};
  const int hour = static_cast<int>(secOfDay / 3600);
  const int minute = static_cast<int>(secOfDay / 60 % 60);
  const int second = static_cast<int>(secOfDay % 60);
  int year = static_cast<int>(ymd.year());
  char buf[64];
  // Years above 9999 carry a plus and negative years a minus before at least four digits, a form
  // that parseInstant reads back. Year 0 is written as "0000".
  if (year > 9999)
    std::snprintf(buf, sizeof buf, "+%d", year);
  else if (year < 0)
    std::snprintf(buf, sizeof buf, "-%04d", -year);
  else
    std::snprintf(buf, sizeof buf, "%04d", year);
  std::string out = buf;
  std::snprintf(buf, sizeof buf, "-%02u-%02uT%02d:%02d:%02d", static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), hour, minute, second);
  out += buf;
  // Takes the shortest of 3, 6 or 9 digits that loses nothing: 500'000'000 gives ".500", 1'500'000
  // gives ".001500" and 1'500 gives ".000001500".
  if (ns != 0) {
    if (ns % 1000000 == 0)
      std::snprintf(buf, sizeof buf, ".%03lld", static_cast<long long>(ns / 1000000));
    else if (ns % 1000 == 0)
      std::snprintf(buf, sizeof buf, ".%06lld", static_cast<long long>(ns / 1000));
    else
      std::snprintf(buf, sizeof buf, ".%09lld", static_cast<long long>(ns));
    out += buf;
  }
  out += 'Z';
  return out;
}

namespace {
// Both callers pass a month and day of at most two digits, which fit the byte that the date
// library keeps. `out` may hold an impossible date when the result is false.
bool validYmd(int y, unsigned mo, unsigned d, date::year_month_day& out) {
  // date::year holds -32767 .. 32767; a larger number would wrap into a wrong but valid year.
  if (y < static_cast<int>(date::year::min()) || y > static_cast<int>(date::year::max())) return false;
  out = date::year{y} / date::month{mo} / date::day{d};
  // Refuses days that the month lacks, such as 30 February, with leap years taken into account.
  return out.ok();
}

// Longest texts the parsers look at: the forms they accept are short, and a cap keeps the regex engine (which
// recurses per character) away from long input.
constexpr std::size_t kMaxInstantText = 64;
constexpr std::size_t kMaxDateText = 32;
constexpr std::size_t kMaxDurationText = 128;
constexpr std::size_t kMaxPeriodText = 64;
}  // namespace

Instant parseInstant(std::string_view text) {
  // Only the capped start of the text goes into the message, so a huge input is not copied into
  // the exception.
  if (text.size() > kMaxInstantText) invalid("instant", text.substr(0, kMaxInstantText));
  // yyyy-MM-ddTHH:mm[:ss[.fraction]](Z|±HH:mm)
  static const std::regex re(
      R"(^([+-]?\d{4,9})-(\d{2})-(\d{2})[Tt](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d{1,9}))?)?([Zz]|[+-]\d{2}:?\d{2})$)");
  // The matches point into `text` and are not terminated strings, hence the views built from
  // pointer and length below.
  std::cmatch m;
  if (!std::regex_match(text.begin(), text.end(), m, re)) invalid("instant", text);
  int y = 0;
  unsigned mo = 0, d = 0;
  int hh = 0, mi = 0, ss = 0;
  // The results of these calls can be ignored: the regex has let through only digits, at most nine
  // with a sign, which fit an int.
  parseInt(std::string_view(m[1].first, m[1].length()), y);
  parseInt(std::string_view(m[2].first, m[2].length()), mo);
  parseInt(std::string_view(m[3].first, m[3].length()), d);
  parseInt(std::string_view(m[4].first, m[4].length()), hh);
  parseInt(std::string_view(m[5].first, m[5].length()), mi);
  if (m[6].matched) parseInt(std::string_view(m[6].first, m[6].length()), ss);
  date::year_month_day ymd;
  // Hour 24 and a leap second of 60 are refused, not carried over into the next day or minute.
  if (!validYmd(y, mo, d, ymd) || hh > 23 || mi > 59 || ss > 59) invalid("instant", text);
  std::int64_t nanos = 0;
  if (m[7].matched) {
    std::string frac(m[7].first, m[7].second);
    // Filling up to nine digits turns the fraction into nanoseconds: "5" becomes "500000000", and
    // "05" becomes "050000000".
    frac.resize(9, '0');
    parseInt(std::string_view(frac), nanos);
  }
  std::int64_t offsetSeconds = 0;
  std::string zone(m[8].first, m[8].second);
  if (zone != "Z" && zone != "z") {
    int sign = zone[0] == '-' ? -1 : 1;
    std::string digits;
    // Leaves four digits for both spellings, "+05:30" and "+0530".
    for (char c : zone.substr(1))
      if (c != ':') digits += c;
    int oh = std::stoi(digits.substr(0, 2)), om = std::stoi(digits.substr(2, 2));
    if (oh > 18 || om > 59) invalid("instant", text);
    // The offset is what local time runs ahead of UTC, so it is subtracted below: 12:00+05:30 has
    // an offset of 19800 seconds and becomes 06:30Z.
    offsetSeconds = sign * (oh * 3600 + om * 60);
  }
  // A moment beyond the span of Instant (a year at either end moved across by its offset) is refused.
  std::int64_t secs = static_cast<std::int64_t>(date::sys_days(ymd).time_since_epoch().count()) * 86400 + hh * 3600 +
                      mi * 60 + ss - offsetSeconds;
  // Must come before ofEpochSecond, which would hold the value at the end of the span without
  // reporting it.
  if (secs < Instant::MIN_SECOND || secs > Instant::MAX_SECOND) invalid("instant", text);
  return Instant::ofEpochSecond(secs, nanos);
}

std::string formatDate(const LocalDate& d) {
  char buf[32];
  int y = static_cast<int>(d.year());
  unsigned mo = static_cast<unsigned>(d.month()), day = static_cast<unsigned>(d.day());
  // Uses the same year signs as formatInstant, so parseDate can read the result back.
  if (y > 9999)
    std::snprintf(buf, sizeof buf, "+%d-%02u-%02u", y, mo, day);
  else if (y < 0)
    std::snprintf(buf, sizeof buf, "-%04d-%02u-%02u", -y, mo, day);
  else
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", y, mo, day);
  return buf;
}

LocalDate parseDate(std::string_view text) {
  if (text.size() > kMaxDateText) invalid("date", text.substr(0, kMaxDateText));
  static const std::regex re(R"(^([+-]?\d{4,9})-(\d{2})-(\d{2})$)");
  std::cmatch m;
  if (!std::regex_match(text.begin(), text.end(), m, re)) invalid("date", text);
  int y = 0;
  unsigned mo = 0, d = 0;
  parseInt(std::string_view(m[1].first, m[1].length()), y);
  parseInt(std::string_view(m[2].first, m[2].length()), mo);
  parseInt(std::string_view(m[3].first, m[3].length()), d);
  date::year_month_day ymd;
  if (!validYmd(y, mo, d, ymd)) invalid("date", text);
  return ymd;
}

// --- Durations and periods --------------------------------------------------------------------------------

Duration Duration::ofSeconds(std::int64_t s, std::int64_t nanoAdjust) {
  // Carries whole seconds out of the adjustment and makes the remainder non-negative. ofSeconds(0,
  // -500'000'000) first has remainder -500'000'000, then borrows a second and returns {-1,
  // 500'000'000}.
  std::int64_t extra = nanoAdjust / 1000000000;
  std::int64_t n = nanoAdjust % 1000000000;
  if (n < 0) {
    n += 1000000000;
    --extra;
  }
  return Duration{s + extra, static_cast<std::int32_t>(n)};
}

std::string formatDuration(const Duration& d) {
  if (d.seconds == 0 && d.nanos == 0) return "PT0S";
  std::int64_t effectiveTotalSecs = d.seconds;
  // A negative duration with a fraction is stored one second too low: -1.5 seconds is {-2,
  // 500'000'000}. Adding one gives the whole seconds to print, here -1.
  if (effectiveTotalSecs < 0 && d.nanos > 0) effectiveTotalSecs++;
  // Division toward zero gives all three units the same sign: -5400 seconds become "PT-1H-30M".
  // Days are not split off, so a day is "PT24H".
  std::int64_t hours = effectiveTotalSecs / 3600;
  int minutes = static_cast<int>((effectiveTotalSecs % 3600) / 60);
  int secs = static_cast<int>(effectiveTotalSecs % 60);
  std::string out = "PT";
  if (hours != 0) out += std::to_string(hours) + "H";
  if (minutes != 0) out += std::to_string(minutes) + "M";
  // Leaves out the seconds when a larger unit has been written, giving "PT1H" and not "PT1H0S".
  if (secs == 0 && d.nanos == 0 && out.size() > 2) return out;
  // A zero has no sign of its own, so the minus is written by hand: half a second before zero is
  // {-1, 500'000'000} and gives "PT-0.5S".
  if (d.seconds < 0 && d.nanos > 0 && secs == 0)
    out += "-0";
  else
    out += std::to_string(secs);
  if (d.nanos > 0) {
    // The stored fraction counts up from the lower second, so a negative duration needs its
    // complement: 2'000'000'000 - 300'000'000 gives 1'700'000'000, printed as ".7". The extra
    // 1'000'000'000 keeps the leading zeros of a small fraction.
    std::int64_t n = d.seconds < 0 ? 2LL * 1000000000 - d.nanos : d.nanos + 1000000000LL;
    std::string frac = std::to_string(n);  // a leading '1' or '2' that is dropped
    frac = frac.substr(1);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    out += "." + frac;
  }
  out += "S";
  return out;
}

Duration parseDuration(std::string_view text) {
  if (text.size() > kMaxDurationText) invalid("duration", text.substr(0, kMaxDurationText));
  static const std::regex re(
      R"(^([-+]?)P(?:([-+]?[0-9]+)D)?(T(?:([-+]?[0-9]+)H)?(?:([-+]?[0-9]+)M)?(?:([-+]?[0-9]+)(?:[.,]([0-9]{0,9}))?S)?)?$)",
      std::regex::icase);
  std::cmatch m;
  if (!std::regex_match(text.begin(), text.end(), m, re)) invalid("duration", text);
  bool any = m[2].matched || m[4].matched || m[5].matched || m[6].matched;
  // Each unit is optional in the regex, so "P", "PT" and "P1DT" match it and have to be refused
  // here.
  if (!any || (m[3].matched && !m[4].matched && !m[5].matched && !m[6].matched)) invalid("duration", text);
  // An absent unit counts as 0. The regex sets no limit on the digits, so this parseInt can
  // overflow and is checked.
  auto num = [&](int i) -> std::int64_t {
    if (!m[i].matched) return 0;
    std::int64_t v = 0;
    if (!parseInt(std::string_view(m[i].first, m[i].length()), v)) invalid("duration", text);
    return v;
  };
  // A duration beyond 64-bit seconds is refused rather than wrapped.
  auto mulAdd = [&](std::int64_t acc, std::int64_t value, std::int64_t factor) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(value, factor, &r) || __builtin_add_overflow(acc, r, &r)) invalid("duration", text);
    return r;
  };
  // Adds days, hours, minutes and seconds from the inside out. Each unit may have its own sign:
  // "PT1H-30M" is 3600 - 1800 = 1800 seconds.
  std::int64_t secs = mulAdd(mulAdd(mulAdd(mulAdd(0, num(2), 86400), num(4), 3600), num(5), 60), num(6), 1);
  std::int64_t nanos = 0;
  if (m[7].matched && m[7].length() > 0) {
    std::string frac(m[7].first, m[7].second);
    frac.resize(9, '0');
    parseInt(std::string_view(frac), nanos);
    // The sign is read from the text because "-0" has already become a plain 0: without this,
    // "PT-0.5S" would come out positive.
    if (m[6].first[0] == '-') nanos = -nanos;
  }
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // A negative fraction makes ofSeconds borrow one second, which the smallest 64-bit value cannot
  // give.
  if (nanos < 0 && secs == kMin) invalid("duration", text);
  Duration d = Duration::ofSeconds(secs, nanos);
  // A minus before the P negates the total, after the signs of the units: "-PT1.5S" turns {1,
  // 500'000'000} into {-2, 500'000'000}.
  if (m[1].length() > 0 && *m[1].first == '-') {
    // The smallest 64-bit value has no positive counterpart.
    if (d.seconds == kMin) invalid("duration", text);
    d = Duration::ofSeconds(-d.seconds, -static_cast<std::int64_t>(d.nanos));
  }
  return d;
}

std::string formatPeriod(const Period& p) {
  // Without this case the result would be a bare "P", which parsePeriod refuses.
  if (p.years == 0 && p.months == 0 && p.days == 0) return "P0D";
  std::string out = "P";
  if (p.years != 0) out += std::to_string(p.years) + "Y";
  if (p.months != 0) out += std::to_string(p.months) + "M";
  if (p.days != 0) out += std::to_string(p.days) + "D";
  return out;
}

Period parsePeriod(std::string_view text) {
  if (text.size() > kMaxPeriodText) invalid("period", text.substr(0, kMaxPeriodText));
  static const std::regex re(
      R"(^([-+]?)P(?:([-+]?[0-9]+)Y)?(?:([-+]?[0-9]+)M)?(?:([-+]?[0-9]+)W)?(?:([-+]?[0-9]+)D)?$)", std::regex::icase);
  std::cmatch m;
  if (!std::regex_match(text.begin(), text.end(), m, re)) invalid("period", text);
  // The regex also matches a bare "P", which names no unit.
  if (!m[2].matched && !m[3].matched && !m[4].matched && !m[5].matched) invalid("period", text);
  auto num = [&](int i) -> std::int32_t {
    if (!m[i].matched) return 0;
    std::int32_t v = 0;
    if (!parseInt(std::string_view(m[i].first, m[i].length()), v)) invalid("period", text);
    return v;
  };
  // Each part must stay within 32 bits after weeks are turned into days and the sign is applied.
  std::int64_t sign = (m[1].length() > 0 && *m[1].first == '-') ? -1 : 1;
  auto part = [&](std::int64_t v) {
    // Cannot overflow: the inputs are 32-bit numbers, or seven times one plus another, held in 64
    // bits.
    v *= sign;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
      invalid("period", text);
    return static_cast<std::int32_t>(v);
  };
  // Weeks are widened before they are multiplied, and the sign is applied to the sum: "-P1W2D"
  // gives -(7 + 2) = -9 days. Years and months are not carried into each other.
  return Period{part(num(2)), part(num(3)), part(std::int64_t{num(4)} * 7 + num(5))};
}

namespace {
constexpr std::array<std::string_view, 12> kMonthNames = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                          "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                          "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
}

// The month must be one of the twelve named values, as it indexes the table unchecked. The view
// points to a literal and stays valid.
std::string_view monthName(Month month) { return kMonthNames[static_cast<int>(month) - 1]; }

Month parseMonth(std::string_view text) {
  // The comparison is exact, so "May" is refused. The index is one lower than the enum value,
  // since JANUARY is 1.
  for (std::size_t i = 0; i < kMonthNames.size(); ++i)
    if (kMonthNames[i] == text) return static_cast<Month>(i + 1);
  invalid("month", text);
}

// --- Base64 -----------------------------------------------------------------------------------------------
// Written here because none of the project's libraries offers a plain Base64 routine outside its internals.

namespace {
constexpr char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Differs from the standard alphabet in the last two characters, which keeps '+' and '/' out of
// URLs.
constexpr char kB64Url[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Packs three bytes into 24 bits and writes them as four 6-bit indexes. The single byte 0x4D gives
// 19 and 16, so "TQ==" with padding and "TQ" without. Empty input gives empty text.
std::string encode(const std::uint8_t* p, std::size_t n, const char* alphabet, bool pad) {
  std::string out;
  // Rounds up to whole groups: 4 bytes need 2 groups, so 8 characters. Without padding this is an
  // upper bound.
  out.reserve((n + 2) / 3 * 4);
  for (std::size_t i = 0; i < n; i += 3) {
    std::uint32_t v = static_cast<std::uint32_t>(p[i]) << 16;
    if (i + 1 < n) v |= static_cast<std::uint32_t>(p[i + 1]) << 8;
    if (i + 2 < n) v |= p[i + 2];
    out += alphabet[(v >> 18) & 63];
    out += alphabet[(v >> 12) & 63];
    // The third character needs a second byte in the group and the fourth a third one; otherwise
    // padding or nothing takes its place.
    if (i + 1 < n)
      out += alphabet[(v >> 6) & 63];
    else if (pad)
      out += '=';
    if (i + 2 < n)
      out += alphabet[v & 63];
    else if (pad)
      out += '=';
  }
  return out;
}
}  // namespace

std::string base64Encode(const std::vector<std::uint8_t>& data) { return encode(data.data(), data.size(), kB64, true); }

std::string base64UrlEncode(std::string_view data) {
  // Reading the characters as unsigned bytes keeps values from 0x80 up from being sign-extended
  // when they are shifted.
  return encode(reinterpret_cast<const std::uint8_t*>(data.data()), data.size(), kB64Url, false);
}

std::vector<std::uint8_t> base64Decode(std::string_view text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    // Also the answer for '-' and '_', so text in the URL alphabet that contains them is refused.
    return -1;
  };
  // Padding is required, so the length must be a multiple of four. Empty text passes and gives no
  // bytes.
  if (text.size() % 4 != 0) throw IllegalArgumentException("Input is not valid Base64");
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    int v[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text[i + k];
      // Padding may stand only in the last two places of the last group; anywhere else '=' goes to
      // value() and is refused.
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        v[k] = 0;
        ++padding;
      } else {
        // Nothing may follow padding within the group: "TQ=A" fails here.
        if (padding > 0) throw IllegalArgumentException("Input is not valid Base64");
        v[k] = value(c);
        if (v[k] < 0) throw IllegalArgumentException("Input is not valid Base64");
      }
    }
    std::uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    // Each padding character takes one byte off the group: "TQ==" gives n = 0x4D0000 and only the
    // byte 0x4D is kept.
    if (padding < 2) out.push_back(static_cast<std::uint8_t>((n >> 8) & 0xff));
    if (padding < 1) out.push_back(static_cast<std::uint8_t>(n & 0xff));
  }
  return out;
}

}  // namespace orvane::norix::marshalling
