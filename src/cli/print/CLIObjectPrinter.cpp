#include "cli/print/CLIObjectPrinter.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace orvane::cli::print {

namespace {

const date::time_zone* systemZone() {
  static const date::time_zone* zone = []() -> const date::time_zone* {
    try {
      return date::current_zone();
    } catch (const std::exception&) {
      return nullptr;  // no zone information on this system: shown in UTC
    }
  }();
  return zone;
}

std::string formatLocal(date::local_time<std::chrono::nanoseconds> local) {
  auto minute = std::chrono::floor<std::chrono::minutes>(local);
  auto day = std::chrono::floor<date::days>(minute);
  date::year_month_day ymd{day};
  date::hh_mm_ss<std::chrono::minutes> time{minute - day};
  char buf[32];
  // Instants of nanosecond precision lie within the years 1677 to 2262, so the year always has four digits.
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()));
  return buf;
}

}  // namespace

Text CLIObjectPrinterBase::format(const Opt<Instant>& instant) {
  if (!instant) return std::nullopt;
  // The system's zone is the one the C library applies (a zone the platform sets for the process, else
  // /etc/localtime); the zone database's own guess looks only at /etc/localtime. It is asked for the offset
  // of this very instant, so summer time is right at either side of a change.
  std::time_t seconds = std::chrono::floor<std::chrono::seconds>(*instant).time_since_epoch().count();
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return format(instant, systemZone());
  return formatLocal(date::local_time<std::chrono::nanoseconds>{instant->time_since_epoch()} +
                     std::chrono::seconds(local.tm_gmtoff));
}

Text CLIObjectPrinterBase::format(const Opt<Instant>& instant, const date::time_zone* zone) {
  if (!instant) return std::nullopt;
  if (!zone) return formatLocal(date::local_time<std::chrono::nanoseconds>{instant->time_since_epoch()});
  return formatLocal(zone->to_local(*instant));
}

Text CLIObjectPrinterBase::formatFuture(const Opt<Instant>& instant, Instant now) {
  if (!instant || *instant < now) return std::nullopt;
  return format(instant);
}

Text CLIObjectPrinterBase::formatFuture(const Opt<Instant>& instant) { return formatFuture(instant, systemNow()); }

Instant CLIObjectPrinterBase::systemNow() {
  return std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now());
}

}  // namespace orvane::cli::print
