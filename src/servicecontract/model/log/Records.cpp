// The descriptors, codecs and registration of the records of the log area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/log/OperationLog.h"
#include "servicecontract/model/log/OperationLogHourSummary.h"
#include "servicecontract/model/log/OperationLogLine.h"
#include "servicecontract/model/log/OperationLogSummary.h"

namespace orvane::servicecontract::model::log {

ORVANE_DEFINE_RECORD(OperationLog, ORVANE_FIELDS_OperationLog)
ORVANE_DEFINE_RECORD(OperationLogHourSummary, ORVANE_FIELDS_OperationLogHourSummary)
ORVANE_DEFINE_RECORD(OperationLogLine, ORVANE_FIELDS_OperationLogLine)
ORVANE_DEFINE_RECORD(OperationLogSummary, ORVANE_FIELDS_OperationLogSummary)

}  // namespace orvane::servicecontract::model::log
