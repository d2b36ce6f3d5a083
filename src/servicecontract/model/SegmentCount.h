#pragma once
// The number of matching items in one named segment of an answer.
#include <cstdint>
#include <string>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model {

using norix::marshalling::Text;

#define ORVANE_FIELDS_SegmentCount(F)   \
  F(get, Count, count, 0, std::int64_t) \
  F(get, Name, name, ORVANE_ABSENT, Text)

class SegmentCount : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(SegmentCount, norix::restcontract::NonLinkable, "SegmentCount", ORVANE_FIELDS_SegmentCount)

 public:
  SegmentCount() = default;
  SegmentCount(std::int64_t count, Text name) {
    m_count = count;
    m_name = std::move(name);
  }
  // 12 x 'A'; an absent name shows as null.
  std::string toString() const override {
    return std::to_string(m_count) + " x '" + (m_name ? *m_name : std::string("null")) + "'";
  }
};

}  // namespace orvane::servicecontract::model
