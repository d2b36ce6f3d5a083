#include "norix/commons/LocalZone.h"

#include <ctime>

namespace orvane::norix::commons {

LocalDateTime toLocalDateTime(std::int64_t epochSecond, std::int32_t nano) {
  // The C library reads TZ once unless asked again; asking on every call lets a zone set during the run count.
  ::tzset();
  const std::time_t seconds = static_cast<std::time_t>(epochSecond);
  LocalDateTime out;
  out.nano = nano;
  std::tm local{};
  if (::localtime_r(&seconds, &local)) {
    out.year = std::int64_t{local.tm_year} + 1900;
    out.month = static_cast<unsigned>(local.tm_mon + 1);
    out.day = static_cast<unsigned>(local.tm_mday);
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    out.second = local.tm_sec;
    out.offsetSeconds = static_cast<std::int32_t>(local.tm_gmtoff);
    return out;
  }
  // The C library could not place the moment: it is shown in UTC rather than not at all.
  std::int64_t day = epochSecond / 86400;
  std::int64_t secondOfDay = epochSecond % 86400;
  if (secondOfDay < 0) {
    secondOfDay += 86400;
    --day;
  }
  date::year_month_day ymd{date::sys_days{date::days{day}}};
  out.year = static_cast<int>(ymd.year());
  out.month = static_cast<unsigned>(ymd.month());
  out.day = static_cast<unsigned>(ymd.day());
  out.hour = static_cast<int>(secondOfDay / 3600);
  out.minute = static_cast<int>(secondOfDay / 60 % 60);
  out.second = static_cast<int>(secondOfDay % 60);
  return out;
}

date::year_month_day localDate(std::int64_t epochSecond) {
  const LocalDateTime local = toLocalDateTime(epochSecond, 0);
  const auto lowest = static_cast<std::int64_t>(static_cast<int>(date::year::min()));
  const auto highest = static_cast<std::int64_t>(static_cast<int>(date::year::max()));
  if (local.year < lowest) return date::year::min() / date::January / 1;
  if (local.year > highest) return date::year::max() / date::December / 31;
  return date::year{static_cast<int>(local.year)} / date::month{local.month} / date::day{local.day};
}

}  // namespace orvane::norix::commons
