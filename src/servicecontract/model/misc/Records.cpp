// The descriptors, codecs and registration of the records of the misc area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/misc/AttributeCustomization.h"

namespace orvane::servicecontract::model::misc {

ORVANE_DEFINE_RECORD(AttributeCustomization, ORVANE_FIELDS_AttributeCustomization)

}  // namespace orvane::servicecontract::model::misc
