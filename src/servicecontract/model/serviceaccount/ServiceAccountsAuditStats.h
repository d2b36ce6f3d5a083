#pragma once
// Statistics of service accounts for audits.
#include <cstdint>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/serviceaccount/PasswordRotationScheme.h"

namespace orvane::servicecontract::model::serviceaccount {

using norix::marshalling::Map;
using norix::marshalling::Opt;

// The contract fixes no text form for a provisioned-system key of `systemStats`, so the server's key text is
// kept and written back unchanged.
#define ORVANE_FIELDS_ServiceAccountsAuditStats(F)                                    \
  F(get, SystemStats, systemStats, ORVANE_EMPTY, Map<std::string, Opt<std::int64_t>>) \
  F(get, PasswordSchemeEnabledStats, passwordSchemeEnabledStats, ORVANE_EMPTY,        \
    Map<PasswordRotationScheme, Opt<std::int64_t>>)                                   \
  F(get, DisabledCount, disabledCount, ORVANE_ABSENT, Opt<std::int64_t>)

class ServiceAccountsAuditStats : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(ServiceAccountsAuditStats, norix::restcontract::NonLinkable, "serviceaccount.ServiceAccountsAuditStats",
                ORVANE_FIELDS_ServiceAccountsAuditStats)
};

}  // namespace orvane::servicecontract::model::serviceaccount
