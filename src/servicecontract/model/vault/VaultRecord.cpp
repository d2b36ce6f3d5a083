#include "servicecontract/model/vault/VaultRecord.h"

#include <exception>

namespace orvane::servicecontract::model::vault {

LocalDate plusPeriod(const LocalDate& day, const norix::marshalling::Period& period) {
  using namespace date;
  year_month_day shifted = day + months{static_cast<long>(period.years) * 12 + period.months};
  if (!shifted.ok()) shifted = year_month_day{shifted.year() / shifted.month() / last};
  return year_month_day{sys_days{shifted} + days{period.days}};
}

VaultRecordExpiryStatus VaultRecord::getExpiryStatus() const {
  Instant now = std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now());
  const date::time_zone* zone = nullptr;
  try {
    zone = date::current_zone();
  } catch (const std::exception&) {
    // No local zone configured on this machine: the calendar date is then taken in UTC.
  }
  if (!zone) return getExpiryStatus(LocalDate{date::floor<date::days>(now)});
  return getExpiryStatus(now, *zone);
}

VaultRecordExpiryStatus VaultRecord::getExpiryStatus(Instant now, const date::time_zone& zone) const {
  return getExpiryStatus(LocalDate{date::floor<date::days>(zone.to_local(now))});
}

VaultRecordExpiryStatus VaultRecord::getExpiryStatus(const LocalDate& today) const {
  const auto& endDate = getEndDate();
  const auto& warningPeriod = getWarningPeriod();
  if (!endDate) return VaultRecordExpiryStatus::OK;
  if (warningPeriod == VaultRecordWarningPeriod::NEVER) return VaultRecordExpiryStatus::OK;
  if (date::sys_days{*endDate} <= date::sys_days{today}) return VaultRecordExpiryStatus::EXPIRED;
  if (!warningPeriod) return VaultRecordExpiryStatus::OK;
  auto period = getPeriod(*warningPeriod);
  if (period && date::sys_days{*endDate} <= date::sys_days{plusPeriod(today, *period)})
    return VaultRecordExpiryStatus::WARN;
  return VaultRecordExpiryStatus::OK;
}

}  // namespace orvane::servicecontract::model::vault
