#pragma once
// One entry of a vault. Its secrets are no members: they travel beside it as the additional object "secret".
#include <chrono>

#include <date/date.h>

#include "servicecontract/model/vault/VaultRecordExpiryStatus.h"
#include "servicecontract/model/vault/VaultRecordPrimer.h"
#include "servicecontract/model/vault/VaultRecordWarningPeriod.h"
#include "servicecontract/model/vault/VaultSecretType.h"

namespace orvane::servicecontract::model::vault {

using norix::marshalling::LocalDate;
using norix::marshalling::Set;

#define ORVANE_FIELDS_VaultRecord(F)                                                 \
  F(get, Url, url, ORVANE_ABSENT, Text)                                              \
  F(get, AdditionalURLs, additionalURLs, ORVANE_ABSENT, Text)                        \
  F(get, Username, username, ORVANE_ABSENT, Text)                                    \
  F(get, Filename, filename, ORVANE_ABSENT, Text)                                    \
  F(get, Types, types, ORVANE_ABSENT, Set<VaultSecretType>)                          \
  F(get, EndDate, endDate, ORVANE_ABSENT, Opt<LocalDate>)                            \
  F(get, WarningPeriod, warningPeriod, ORVANE_ABSENT, Opt<VaultRecordWarningPeriod>) \
  F(is, Derived, derived, false, bool)

class VaultRecord : public VaultRecordPrimer {
  ORVANE_RECORD(VaultRecord, VaultRecordPrimer, "vault.VaultRecord", ORVANE_FIELDS_VaultRecord)

 public:
  // The expiry status today: the calendar date of the system clock in the local zone, read once.
  VaultRecordExpiryStatus getExpiryStatus() const;
  // The expiry status at the moment `now`, whose calendar date is taken in the local zone.
  VaultRecordExpiryStatus getExpiryStatus(Instant now) const;
  // The expiry status on the calendar day `today`.
  VaultRecordExpiryStatus getExpiryStatus(const LocalDate& today) const;
};

// `date` plus `period`: years and months first (a day past the end of the resulting month becomes its last day),
// then days.
LocalDate plusPeriod(const LocalDate& date, const norix::marshalling::Period& period);

}  // namespace orvane::servicecontract::model::vault
