// The descriptors, codecs and registration of the records of the audit area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/audit/AuditRecord.h"
#include "servicecontract/model/audit/GroupAudit.h"
#include "servicecontract/model/audit/GroupAuditAccount.h"
#include "servicecontract/model/audit/NestedGroupAudit.h"

namespace orvane::servicecontract::model::audit {

ORVANE_DEFINE_RECORD(AuditRecord, ORVANE_FIELDS_AuditRecord)
ORVANE_DEFINE_RECORD(GroupAudit, ORVANE_FIELDS_GroupAudit)
ORVANE_DEFINE_RECORD(GroupAuditAccount, ORVANE_FIELDS_GroupAuditAccount)
ORVANE_DEFINE_RECORD(NestedGroupAudit, ORVANE_FIELDS_NestedGroupAudit)

}  // namespace orvane::servicecontract::model::audit
