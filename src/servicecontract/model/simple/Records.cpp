// The descriptors, codecs and registration of the records of the simple area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/simple/StringValue.h"
#include "servicecontract/model/simple/Strings.h"
#include "servicecontract/model/simple/VersionInfo.h"

namespace orvane::servicecontract::model::simple {

ORVANE_DEFINE_RECORD(StringValue, ORVANE_FIELDS_StringValue)
ORVANE_DEFINE_RECORD(Strings, ORVANE_FIELDS_Strings)
ORVANE_DEFINE_RECORD(VersionInfo, ORVANE_FIELDS_VersionInfo)

}  // namespace orvane::servicecontract::model::simple
