/*
 * Derives OK, WARN or EXPIRED from a record's end date and warning period. The overloads reduce a
 * moment to a local calendar day, on which the last one decides.
 */
#include "servicecontract/model/vault/VaultRecord.h"

#include "norix/commons/LocalZone.h"

namespace orvane::servicecontract::model::vault {

LocalDate plusPeriod(const LocalDate& day, const norix::marshalling::Period& period) {
  using namespace date;
  year_month_day shifted = day + months{static_cast<long>(period.years) * 12 + period.months};
  // Clamped before the days are added: 31 January 2023 plus one month and one day becomes 28
  // February, then 1 March.
  if (!shifted.ok()) shifted = year_month_day{shifted.year() / shifted.month() / last};
  return year_month_day{sys_days{shifted} + days{period.days}};
}

VaultRecordExpiryStatus VaultRecord::getExpiryStatus() const { return getExpiryStatus(Instant::now()); }

VaultRecordExpiryStatus VaultRecord::getExpiryStatus(Instant now) const {
  return getExpiryStatus(norix::commons::localDate(now.epochSecond()));
}

VaultRecordExpiryStatus VaultRecord::getExpiryStatus(const LocalDate& today) const {
  const auto& endDate = getEndDate();
  const auto& warningPeriod = getWarningPeriod();
  if (!endDate) return VaultRecordExpiryStatus::OK;
  // Tested before expiry, so NEVER gives OK even when the end date has passed.
  if (warningPeriod == VaultRecordWarningPeriod::NEVER) return VaultRecordExpiryStatus::OK;
  // The end date itself already counts as expired.
  if (date::sys_days{*endDate} <= date::sys_days{today}) return VaultRecordExpiryStatus::EXPIRED;
  if (!warningPeriod) return VaultRecordExpiryStatus::OK;
  auto period = getPeriod(*warningPeriod);
  // Inclusive: with a seven-day period, an end date exactly seven days ahead warns.
  if (period && date::sys_days{*endDate} <= date::sys_days{plusPeriod(today, *period)})
    return VaultRecordExpiryStatus::WARN;
  return VaultRecordExpiryStatus::OK;
}

}  // namespace orvane::servicecontract::model::vault
