// The descriptors, codecs and registration of the records of the serviceaccount area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/serviceaccount/ServiceAccount.h"
#include "servicecontract/model/serviceaccount/ServiceAccountGroup.h"
#include "servicecontract/model/serviceaccount/ServiceAccountPrimer.h"
#include "servicecontract/model/serviceaccount/ServiceAccountSupportedFeatures.h"
#include "servicecontract/model/serviceaccount/ServiceAccountsAuditStats.h"

namespace orvane::servicecontract::model::serviceaccount {

// Each line pairs a record with the same field list that its header passes to ORVANE_RECORD, so
// the two must stay in step. ServiceAccountGroup adds no fields, hence ORVANE_NO_FIELDS.
// PasswordRotationScheme has no line because it is an enum, declared in full by ORVANE_ENUM.
ORVANE_DEFINE_RECORD(ServiceAccount, ORVANE_FIELDS_ServiceAccount)
ORVANE_DEFINE_RECORD(ServiceAccountGroup, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(ServiceAccountPrimer, ORVANE_FIELDS_ServiceAccountPrimer)
ORVANE_DEFINE_RECORD(ServiceAccountSupportedFeatures, ORVANE_FIELDS_ServiceAccountSupportedFeatures)
ORVANE_DEFINE_RECORD(ServiceAccountsAuditStats, ORVANE_FIELDS_ServiceAccountsAuditStats)

}  // namespace orvane::servicecontract::model::serviceaccount
