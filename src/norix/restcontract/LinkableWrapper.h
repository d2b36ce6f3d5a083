#pragma once
// The list envelope of server answers: `items`, each written with its own "$type". The envelope itself carries
// none. Derived envelopes add a count or segment counts.
#include <string>
#include <vector>

#include "norix/commons/Exceptions.h"
#include "norix/marshalling/Record.h"
#include "norix/marshalling/RecordCodecs.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::norix::restcontract {

namespace detail {
// The first item of an envelope as U; IndexOutOfBoundsException when there is none, ClassCastException when it
// is of another type. An absent first item stays absent.
template <class U, class L>
Ref<U> firstItemAs(const L& items) {
  if (!items || items->empty()) throw commons::IndexOutOfBoundsException("Index 0 out of bounds for length 0");
  const auto& first = items->front();
  if (!first) return nullptr;
  auto cast = std::dynamic_pointer_cast<U>(first);
  if (!cast)
    throw commons::ClassCastException(
        "class " + std::string(dynamic_cast<const marshalling::Record&>(*first).typeInfo().simpleName) +
        " cannot be cast to the requested type");
  return cast;
}
}  // namespace detail

#define ORVANE_FIELDS_LinkableWrapper(F) F(get, Items, items, ORVANE_EMPTY, List<Ref<T>>)

template <class T>
class LinkableWrapper : public marshalling::Record {
  static_assert(marshalling::kTypedPlace<T>, "the items of a LinkableWrapper are linkable records");
  ORVANE_TEMPLATE_RECORD(LinkableWrapper, marshalling::Record, ORVANE_FIELDS_LinkableWrapper)

 public:
  LinkableWrapper() = default;
  // The list becomes the item list (a copy: lists are values).
  explicit LinkableWrapper(std::vector<Ref<T>> items) { m_items = std::move(items); }
  explicit LinkableWrapper(Ref<T> item) { m_items->push_back(std::move(item)); }

  void add(Ref<T> item) {
    if (!m_items) m_items.emplace();
    m_items->push_back(std::move(item));
  }
  // The first item as the given record type; IndexOutOfBoundsException when there is none, ClassCastException
  // when it is of another type.
  template <class U>
  Ref<U> getFirstAs() const {
    return detail::firstItemAs<U>(m_items);
  }
  const List<Ref<T>>& getWrapped() const { return m_items; }
  void setWrapped(List<Ref<T>> items) { m_items = std::move(items); }
};

}  // namespace orvane::norix::restcontract
