#pragma once
// The markers of one item, in order.
#include "servicecontract/model/mark/ItemMarker.h"

namespace orvane::servicecontract::model::mark {

using norix::marshalling::List;
using norix::marshalling::Ref;

#define ORVANE_FIELDS_ItemMarkers(F) F(get, Markers, markers, ORVANE_EMPTY, List<Ref<ItemMarker>>)

class ItemMarkers : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(ItemMarkers, norix::restcontract::NonLinkable, "mark.ItemMarkers", ORVANE_FIELDS_ItemMarkers)

 public:
  // Appends the marker (duplicates kept) and returns this list.
  ItemMarkers& add(Ref<ItemMarker> marker) {
    if (!m_markers) m_markers.emplace();
    m_markers->push_back(std::move(marker));
    return *this;
  }
};

}  // namespace orvane::servicecontract::model::mark
