#pragma once
// Shared steps of the reference constructors: a reference form built from another reference takes over the
// source's "self" link and a few identifying members, nothing else.
#include <optional>
#include <string>
#include <string_view>

#include "norix/commons/Exceptions.h"
#include "norix/restcontract/Link.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model {

// The source of a reference constructor; an absent one is the caller's error.
template <class T>
const T& requireReferenceSource(const T* source, std::string_view type) {
  if (!source) throw norix::commons::NullPointerException("A " + std::string(type) + " needs a source");
  return *source;
}

// The source's "self" link, which a reference of this kind cannot do without.
inline norix::restcontract::Link requireSelfLink(const norix::restcontract::Linkable& source, std::string_view type) {
  auto self = source.self();
  if (!self)
    throw norix::commons::IllegalArgumentException("A " + std::string(type) +
                                                   " can only be made from a source with a \"self\" link");
  return *self;
}

}  // namespace orvane::servicecontract::model
