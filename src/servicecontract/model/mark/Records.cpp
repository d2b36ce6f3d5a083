// The descriptors, codecs and registration of the records of the mark area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/mark/ItemMarker.h"
#include "servicecontract/model/mark/ItemMarkers.h"

namespace orvane::servicecontract::model::mark {

ORVANE_DEFINE_RECORD(ItemMarker, ORVANE_FIELDS_ItemMarker)
ORVANE_DEFINE_RECORD(ItemMarkers, ORVANE_FIELDS_ItemMarkers)

}  // namespace orvane::servicecontract::model::mark
