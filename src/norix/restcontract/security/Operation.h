#pragma once
// The operations of a permission text; the same constants as PermittedOperation, converted by name.
#include "norix/marshalling/Enum.h"
#include "norix/marshalling/OrderedContainers.h"

namespace orvane::norix::restcontract::security {

#define ORVANE_CONSTANTS_Operation(E) E(CREATE) E(READ) E(UPDATE) E(DELETE)
ORVANE_ENUM(Operation, ORVANE_CONSTANTS_Operation)

// A set of operations, iterated in declaration order.
using OperationSet = marshalling::OrderedSet<Operation>;

// For each given constant of any enumeration, the Operation of the same name, in declaration order; a name that
// is none of the four fails with the enumeration's look-up error.
template <marshalling::ContractEnum E>
OperationSet toOperation(const marshalling::OrderedSet<E>& constants) {
  bool present[4] = {};
  for (E constant : constants)
    present[static_cast<int>(marshalling::enumValueOf<Operation>(marshalling::enumName(constant)))] = true;
  OperationSet out;
  for (Operation op : marshalling::enumValues<Operation>())
    if (present[static_cast<int>(op)]) out.insert(op);
  return out;
}

}  // namespace orvane::norix::restcontract::security
