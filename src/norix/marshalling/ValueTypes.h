#pragma once
// Value types of the contract that the standard library does not give directly: UUIDs, URIs, instants with
// nanoseconds, calendar dates, durations, periods, months and byte strings. The ordered containers of records
// are in OrderedContainers.h.
#include <chrono>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <date/date.h>

namespace orvane::norix::marshalling {

// A UUID kept as its canonical 36-character lower-case text.
class Uuid {
 public:
  Uuid() = default;
  // Parses the 8-4-4-4-12 hexadecimal form (either case); fails with IllegalArgumentException otherwise.
  static Uuid parse(std::string_view text);
  static std::optional<Uuid> tryParse(std::string_view text);
  static Uuid random();
  const std::string& str() const { return text_; }
  friend bool operator==(const Uuid&, const Uuid&) = default;
  friend auto operator<=>(const Uuid&, const Uuid&) = default;

 private:
  explicit Uuid(std::string text) : text_(std::move(text)) {}
  std::string text_ = "00000000-0000-0000-0000-000000000000";
};

// A URI reference, checked for the characters that RFC 3986 allows, kept as its text.
class Uri {
 public:
  Uri() = default;
  static Uri parse(std::string_view text);  // IllegalArgumentException on an invalid URI
  static std::optional<Uri> tryParse(std::string_view text);
  const std::string& str() const { return text_; }
  std::string scheme() const;     // lower-cased, empty for a relative reference
  std::string authority() const;  // "host[:port]" with any user info, empty when none
  std::string host() const;       // lower-cased, without brackets of an IPv6 literal
  std::optional<int> port() const;
  std::string path() const;
  std::string query() const;  // without '?', empty when none
  bool isAbsolute() const { return !scheme().empty(); }
  friend bool operator==(const Uri&, const Uri&) = default;

 private:
  explicit Uri(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

}  // namespace orvane::norix::marshalling

// UUIDs as map keys are looked up by their text.
template <>
struct std::hash<orvane::norix::marshalling::Uuid> {
  std::size_t operator()(const orvane::norix::marshalling::Uuid& u) const noexcept {
    return std::hash<std::string>{}(u.str());
  }
};

namespace orvane::norix::marshalling {

// A moment on the UTC time line: whole seconds since 1970-01-01T00:00:00Z and the nanosecond within that second.
// It spans the calendar's years -32767 to 32767, so every ISO-8601 instant of the contract (the years 0001 to 9999
// and "9999-12-31T23:59:59Z" as "never ends" among them) is a value; 64-bit nanoseconds would end in 1677 and
// 2262. Arithmetic that would leave the span stops at its ends instead of wrapping.
class Instant {
 public:
  static constexpr std::int64_t NANOS_PER_SECOND = 1'000'000'000;
  // -32767-01-01T00:00:00Z and +32767-12-31T23:59:59.999999999Z.
  static constexpr std::int64_t MIN_SECOND =
      std::int64_t{date::sys_days{date::year::min() / date::January / 1}.time_since_epoch().count()} * 86400;
  static constexpr std::int64_t MAX_SECOND =
      std::int64_t{date::sys_days{date::year::max() / date::December / 31}.time_since_epoch().count()} * 86400 + 86399;

  constexpr Instant() = default;  // the epoch
  // A moment of the system clock in any precision (as the standard and date libraries give them).
  template <class D>
  constexpr Instant(std::chrono::sys_time<D> moment) {  // NOLINT(google-explicit-constructor): a moment is one
    *this += moment.time_since_epoch();
  }
  // The moment `sinceEpoch` after the epoch.
  template <class Rep, class Period>
  constexpr explicit Instant(std::chrono::duration<Rep, Period> sinceEpoch) {
    *this += sinceEpoch;
  }
  // `seconds` after the epoch plus `nanoAdjustment` nanoseconds (either may be negative).
  static constexpr Instant ofEpochSecond(std::int64_t seconds, std::int64_t nanoAdjustment = 0) {
    return Instant{} + Parts{seconds, 0, false} + std::chrono::nanoseconds(nanoAdjustment);
  }
  static constexpr Instant min() { return Instant(MIN_SECOND, 0); }
  static constexpr Instant max() { return Instant(MAX_SECOND, NANOS_PER_SECOND - 1); }
  // The current moment of the system clock.
  static Instant now() { return Instant(std::chrono::system_clock::now()); }

  constexpr std::int64_t epochSecond() const { return seconds_; }
  constexpr std::int32_t nano() const { return nanos_; }
  // Milliseconds since the epoch, rounded down.
  constexpr std::int64_t toEpochMilli() const { return seconds_ * 1000 + nanos_ / 1'000'000; }

  template <class Rep, class Period>
  constexpr Instant& operator+=(std::chrono::duration<Rep, Period> d) {
    return *this = *this + split(d);
  }
  template <class Rep, class Period>
  constexpr Instant& operator-=(std::chrono::duration<Rep, Period> d) {
    return *this = *this - split(d);
  }
  template <class Rep, class Period>
  friend constexpr Instant operator+(Instant at, std::chrono::duration<Rep, Period> d) {
    return at + split(d);
  }
  template <class Rep, class Period>
  friend constexpr Instant operator+(std::chrono::duration<Rep, Period> d, Instant at) {
    return at + split(d);
  }
  template <class Rep, class Period>
  friend constexpr Instant operator-(Instant at, std::chrono::duration<Rep, Period> d) {
    return at - split(d);
  }
  // The time from `b` to `a`, held at the ends of 64-bit nanoseconds (about 292 years either way).
  friend constexpr std::chrono::nanoseconds operator-(const Instant& a, const Instant& b) {
    std::int64_t ns = 0;
    if (__builtin_mul_overflow(a.seconds_ - b.seconds_, NANOS_PER_SECOND, &ns) ||
        __builtin_add_overflow(ns, std::int64_t{a.nanos_} - b.nanos_, &ns))
      return a.seconds_ > b.seconds_ ? std::chrono::nanoseconds::max() : std::chrono::nanoseconds::min();
    return std::chrono::nanoseconds(ns);
  }

  friend constexpr bool operator==(const Instant&, const Instant&) = default;
  friend constexpr auto operator<=>(const Instant&, const Instant&) = default;

 private:
  // A span as whole seconds and a nanosecond part 0 .. 999'999'999; `beyond` when it does not fit 64-bit seconds,
  // the sign of `seconds` then telling which way.
  struct Parts {
    std::int64_t seconds;
    std::int64_t nanos;
    bool beyond;
  };

  constexpr Instant(std::int64_t seconds, std::int32_t nanos) : seconds_(seconds), nanos_(nanos) {}

  template <class Rep, class Period>
  static constexpr Parts split(std::chrono::duration<Rep, Period> d) {
    static_assert(std::is_integral_v<Rep> && sizeof(Rep) <= sizeof(std::int64_t), "whole counts only");
    const auto count = static_cast<std::int64_t>(d.count());
    if constexpr (Period::den == 1) {
      std::int64_t seconds = 0;
      if (__builtin_mul_overflow(count, static_cast<std::int64_t>(Period::num), &seconds))
        return {count < 0 ? -1 : 1, 0, true};
      return {seconds, 0, false};
    } else {
      static_assert(Period::num == 1 && NANOS_PER_SECOND % Period::den == 0, "a fraction of a second");
      std::int64_t seconds = count / Period::den;
      std::int64_t rest = count % Period::den;
      if (rest < 0) {
        rest += Period::den;
        --seconds;
      }
      return {seconds, rest * (NANOS_PER_SECOND / Period::den), false};
    }
  }

  static constexpr Instant clamped(std::int64_t seconds, std::int64_t nanos) {
    if (seconds < MIN_SECOND) return min();
    if (seconds > MAX_SECOND) return max();
    return Instant(seconds, static_cast<std::int32_t>(nanos));
  }

  friend constexpr Instant operator+(Instant at, Parts d) {
    std::int64_t seconds = 0;
    if (d.beyond || __builtin_add_overflow(at.seconds_, d.seconds, &seconds)) return d.seconds < 0 ? min() : max();
    std::int64_t nanos = at.nanos_ + d.nanos;
    if (nanos >= NANOS_PER_SECOND) {
      nanos -= NANOS_PER_SECOND;
      if (__builtin_add_overflow(seconds, 1, &seconds)) return max();
    }
    return clamped(seconds, nanos);
  }
  friend constexpr Instant operator-(Instant at, Parts d) {
    std::int64_t seconds = 0;
    if (d.beyond || __builtin_sub_overflow(at.seconds_, d.seconds, &seconds)) return d.seconds < 0 ? max() : min();
    std::int64_t nanos = at.nanos_ - d.nanos;
    if (nanos < 0) {
      nanos += NANOS_PER_SECOND;
      if (__builtin_sub_overflow(seconds, 1, &seconds)) return min();
    }
    return clamped(seconds, nanos);
  }

  std::int64_t seconds_ = 0;
  std::int32_t nanos_ = 0;
};

// The instant in the writer's form, for test output and traces.
std::ostream& operator<<(std::ostream& out, const Instant& instant);

using LocalDate = date::year_month_day;

// An ISO-8601 duration kept as seconds and nanoseconds, like a stopwatch reading.
struct Duration {
  std::int64_t seconds = 0;
  std::int32_t nanos = 0;  // 0 .. 999'999'999
  static Duration ofSeconds(std::int64_t s, std::int64_t nanoAdjust = 0);
  static Duration ofHours(std::int64_t h) { return ofSeconds(h * 3600); }
  static Duration ofMinutes(std::int64_t m) { return ofSeconds(m * 60); }
  static Duration ofDays(std::int64_t d) { return ofSeconds(d * 86400); }
  std::chrono::nanoseconds toNanos() const { return std::chrono::seconds(seconds) + std::chrono::nanoseconds(nanos); }
  friend bool operator==(const Duration&, const Duration&) = default;
  friend auto operator<=>(const Duration&, const Duration&) = default;
};

// An ISO-8601 period of years, months and days, each kept as given (P1Y14M is not normalised).
struct Period {
  std::int32_t years = 0;
  std::int32_t months = 0;
  std::int32_t days = 0;
  static Period ofDays(std::int32_t d) { return {0, 0, d}; }
  static Period ofMonths(std::int32_t m) { return {0, m, 0}; }
  static Period ofYears(std::int32_t y) { return {y, 0, 0}; }
  friend bool operator==(const Period&, const Period&) = default;
};

enum class Month {
  JANUARY = 1,
  FEBRUARY,
  MARCH,
  APRIL,
  MAY,
  JUNE,
  JULY,
  AUGUST,
  SEPTEMBER,
  OCTOBER,
  NOVEMBER,
  DECEMBER
};

// Raw bytes, travelling as standard Base64 with padding.
struct Bytes {
  std::vector<std::uint8_t> data;
  friend bool operator==(const Bytes&, const Bytes&) = default;
};

// Text forms shared by the JSON codec and the printers. Parsers throw IllegalArgumentException.
// An instant as whole numbers: days since the epoch, second of that day, nanosecond of that second.
struct InstantParts {
  std::int64_t day;
  std::int64_t secondOfDay;
  std::int64_t nanosecond;
};
InstantParts splitInstant(const Instant& instant);
std::string formatInstant(const Instant& instant);  // 2026-01-05T09:30:00Z, fraction 3/6/9 digits when not zero
Instant parseInstant(std::string_view text);
std::string formatDate(const LocalDate& date);  // yyyy-MM-dd
LocalDate parseDate(std::string_view text);
std::string formatDuration(const Duration& duration);  // PT36H, PT15M, PT0S, PT-0.5S
Duration parseDuration(std::string_view text);
std::string formatPeriod(const Period& period);  // P14D, P1Y2M, P0D
Period parsePeriod(std::string_view text);
std::string_view monthName(Month month);
Month parseMonth(std::string_view text);
std::string base64Encode(const std::vector<std::uint8_t>& data);
std::vector<std::uint8_t> base64Decode(std::string_view text);
std::string base64UrlEncode(std::string_view data);  // without padding

}  // namespace orvane::norix::marshalling
