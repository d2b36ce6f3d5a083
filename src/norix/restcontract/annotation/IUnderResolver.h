#pragma once
// How the parent resource of a nested resource is found.
#include "norix/marshalling/Enum.h"

namespace orvane::norix::restcontract::annotation {

#define ORVANE_CONSTANTS_UnderResolverType(E) E(ContextUnderResolver) E(PropertyUnderResolver)
ORVANE_ENUM(UnderResolverType, ORVANE_CONSTANTS_UnderResolverType)

class IUnderResolver {
 public:
  virtual ~IUnderResolver() = default;
  virtual UnderResolverType getType() const = 0;
};

}  // namespace orvane::norix::restcontract::annotation
