#pragma once
// The one place where a moment becomes a local date and time. The local zone is the one the C library applies
// to the process: the zone that TZ names when it is set, else the system's. Trace stamps, printed dates and every
// "today" of the contract go through here, so they never disagree. A moment is given as the seconds since
// 1970-01-01T00:00:00Z and the nanosecond within that second (what an Instant holds), so that the value types
// build on this area rather than the other way round.
#include <cstdint>

#include <date/date.h>

namespace orvane::norix::commons {

// A moment as the local wall clock shows it. The year may lie a day beyond the instant's own span at its ends.
struct LocalDateTime {
  std::int64_t year = 1970;
  unsigned month = 1;  // 1 .. 12
  unsigned day = 1;    // 1 .. 31
  int hour = 0;        // 0 .. 23
  int minute = 0;
  int second = 0;
  std::int32_t nano = 0;
  std::int32_t offsetSeconds = 0;  // local time minus UTC at that moment
};

// The moment `nano` nanoseconds after the second `epochSecond`, as the local wall clock shows it.
LocalDateTime toLocalDateTime(std::int64_t epochSecond, std::int32_t nano);

// The calendar date of the moment in the local zone (held within the calendar's years -32767 to 32767).
date::year_month_day localDate(std::int64_t epochSecond);

}  // namespace orvane::norix::commons
