/*
 * Wraps a single 64-bit count in a record of its own.
 */
#pragma once
// A bare count of items.
#include <cstdint>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model {

// The count starts at 0 rather than absent, so it can be read without a check.
#define ORVANE_FIELDS_ItemCount(F) F(get, Count, count, 0, std::int64_t)

class ItemCount : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(ItemCount, norix::restcontract::NonLinkable, "ItemCount", ORVANE_FIELDS_ItemCount)

 public:
  ItemCount() = default;
  // Explicit, so a plain number does not silently become a record.
  explicit ItemCount(std::int64_t count) { m_count = count; }
};

}  // namespace orvane::servicecontract::model
