#pragma once
// The list envelope of plain records: `nonLinkableItems`, each written with its own "$type"; the envelope
// itself carries none.
#include <vector>

#include "norix/marshalling/RecordCodecs.h"
#include "norix/restcontract/LinkableWrapper.h"

namespace orvane::norix::restcontract {

#define ORVANE_FIELDS_NonLinkableWrapper(F) F(get, NonLinkableItems, nonLinkableItems, ORVANE_EMPTY, List<Ref<T>>)

template <class T>
class NonLinkableWrapper : public marshalling::Record {
  static_assert(marshalling::kTypedPlace<T>, "the items of a NonLinkableWrapper are plain records of the contract");
  ORVANE_TEMPLATE_RECORD(NonLinkableWrapper, marshalling::Record, ORVANE_FIELDS_NonLinkableWrapper)

 public:
  NonLinkableWrapper() = default;
  // The list becomes the item list (a copy: lists are values).
  explicit NonLinkableWrapper(std::vector<Ref<T>> items) { m_nonLinkableItems = std::move(items); }
  explicit NonLinkableWrapper(Ref<T> item) { m_nonLinkableItems->push_back(std::move(item)); }

  void add(Ref<T> item) {
    if (!m_nonLinkableItems) m_nonLinkableItems.emplace();
    m_nonLinkableItems->push_back(std::move(item));
  }
  // The first item as the given record type; IndexOutOfBoundsException when there is none, ClassCastException
  // when it is of another type.
  template <class U>
  Ref<U> getFirstAs() const {
    return detail::firstItemAs<U>(m_nonLinkableItems);
  }
  const List<Ref<T>>& getWrapped() const { return m_nonLinkableItems; }
  void setWrapped(List<Ref<T>> items) { m_nonLinkableItems = std::move(items); }
};

}  // namespace orvane::norix::restcontract
