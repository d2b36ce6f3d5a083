#pragma once
// What a permission text needs of the contract registry: the entity type that a name stands for, the name of an
// entity type, and the registry's text form for a failure. The registry (norix/spi) provides one; a permission is
// handed it rather than reaching for the registry, so the library's records do not depend on the contracts that
// are registered.
#include <optional>
#include <string>
#include <string_view>

#include "norix/marshalling/Record.h"

namespace orvane::norix::restcontract::security {

class EntityResolver {
 public:
  virtual ~EntityResolver() = default;
  // The record type that the name stands for in the first contract that knows it, or null.
  virtual const marshalling::TypeInfo* resolveModelClass(std::string_view entityName) const = 0;
  // The type's name relative to the model of the first contract that holds it, or absent.
  virtual std::optional<std::string> resolveName(const marshalling::TypeInfo& entity) const = 0;
  // The contracts asked, for a failure's text: "[" + their text forms separated by ", " + "]".
  virtual std::string toString() const = 0;
};

}  // namespace orvane::norix::restcontract::security
