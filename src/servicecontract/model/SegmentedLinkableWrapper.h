#pragma once
// A list envelope that also carries the number of matching items per named segment; the answer of the account
// and group look-ups.
#include <vector>

#include "norix/marshalling/RecordCodecs.h"
#include "norix/restcontract/LinkableWrapper.h"
#include "servicecontract/model/SegmentCount.h"

namespace orvane::servicecontract::model {

#define ORVANE_FIELDS_SegmentedLinkableWrapper(F) \
  F(get, Segments, segments, ORVANE_EMPTY, norix::marshalling::List<norix::marshalling::Ref<SegmentCount>>)

template <class T>
class SegmentedLinkableWrapper : public norix::restcontract::LinkableWrapper<T> {
  ORVANE_TEMPLATE_RECORD(SegmentedLinkableWrapper, norix::restcontract::LinkableWrapper<T>,
                         ORVANE_FIELDS_SegmentedLinkableWrapper)

 public:
  SegmentedLinkableWrapper() = default;
  explicit SegmentedLinkableWrapper(std::vector<norix::marshalling::Ref<T>> items)
      : norix::restcontract::LinkableWrapper<T>(std::move(items)) {}
};

}  // namespace orvane::servicecontract::model
