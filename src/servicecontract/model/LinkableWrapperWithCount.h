/*
 * Adds a count field to the list envelope for any item type, through the template form of the
 * record macro.
 */
#pragma once
// A list envelope that also carries the total number of matching items.
#include <cstdint>
#include <vector>

#include "norix/marshalling/RecordCodecs.h"
#include "norix/restcontract/LinkableWrapper.h"

namespace orvane::servicecontract::model {

#define ORVANE_FIELDS_LinkableWrapperWithCount(F) F(get, Count, count, 0, std::int64_t)

template <class T>
class LinkableWrapperWithCount : public norix::restcontract::LinkableWrapper<T> {
  ORVANE_TEMPLATE_RECORD(LinkableWrapperWithCount, norix::restcontract::LinkableWrapper<T>,
                         ORVANE_FIELDS_LinkableWrapperWithCount)

 public:
  LinkableWrapperWithCount() = default;
  // Passes on the items and leaves count at 0: three items given here still report 0 until the
  // count is set separately.
  explicit LinkableWrapperWithCount(std::vector<norix::marshalling::Ref<T>> items)
      : norix::restcontract::LinkableWrapper<T>(std::move(items)) {}
};

}  // namespace orvane::servicecontract::model
