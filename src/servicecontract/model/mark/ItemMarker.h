#pragma once
// A remark of the server about a single item that deserves attention: a level, a kind and named parameters.
#include <string>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/mark/ItemMarkerLevel.h"
#include "servicecontract/model/mark/ItemMarkerType.h"

namespace orvane::servicecontract::model::mark {

using norix::marshalling::Map;
using norix::marshalling::Opt;
using norix::marshalling::OrderedMap;
using norix::marshalling::Text;

#define ORVANE_FIELDS_ItemMarker(F)                         \
  F(get, Level, level, ORVANE_ABSENT, Opt<ItemMarkerLevel>) \
  F(get, Type, type, ORVANE_ABSENT, Opt<ItemMarkerType>)    \
  F(get, Parameters, parameters, ORVANE_EMPTY, Map<std::string, Text>)

class ItemMarker : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(ItemMarker, norix::restcontract::NonLinkable, "mark.ItemMarker", ORVANE_FIELDS_ItemMarker)

 public:
  ItemMarker() = default;
  ItemMarker(Opt<ItemMarkerLevel> level, Opt<ItemMarkerType> type) {
    m_level = level;
    m_type = type;
  }
  ItemMarker(Opt<ItemMarkerLevel> level, Opt<ItemMarkerType> type, Map<std::string, Text> parameters) {
    m_level = level;
    m_type = type;
    m_parameters = std::move(parameters);
  }
  // Puts the pair into `parameters` (a new map when it was set absent) and returns this marker.
  ItemMarker& withParameter(std::string name, Text value) {
    if (!m_parameters) m_parameters.emplace();
    m_parameters->put(std::move(name), std::move(value));
    return *this;
  }
};

}  // namespace orvane::servicecontract::model::mark
