#pragma once
// How long before its end date a vault record starts to warn. The period belongs to the constant and never
// travels: the warning period is written by name alone.
#include <optional>

#include "norix/marshalling/Enum.h"
#include "norix/marshalling/ValueTypes.h"

namespace orvane::servicecontract::model::vault {

#define ORVANE_CONSTANTS_VaultRecordWarningPeriod(E) \
  E(AT_EXPIRATION) E(TWO_WEEKS) E(ONE_MONTH) E(TWO_MONTHS) E(THREE_MONTHS) E(SIX_MONTHS) E(NEVER)
ORVANE_ENUM(VaultRecordWarningPeriod, ORVANE_CONSTANTS_VaultRecordWarningPeriod)

// The constant's period; NEVER has none.
inline std::optional<norix::marshalling::Period> getPeriod(VaultRecordWarningPeriod period) {
  using norix::marshalling::Period;
  switch (period) {
    case VaultRecordWarningPeriod::AT_EXPIRATION:
      return Period::ofDays(0);
    case VaultRecordWarningPeriod::TWO_WEEKS:
      return Period::ofDays(14);
    case VaultRecordWarningPeriod::ONE_MONTH:
      return Period::ofMonths(1);
    case VaultRecordWarningPeriod::TWO_MONTHS:
      return Period::ofMonths(2);
    case VaultRecordWarningPeriod::THREE_MONTHS:
      return Period::ofMonths(3);
    case VaultRecordWarningPeriod::SIX_MONTHS:
      return Period::ofMonths(6);
    case VaultRecordWarningPeriod::NEVER:
      break;
  }
  return std::nullopt;
}

}  // namespace orvane::servicecontract::model::vault
