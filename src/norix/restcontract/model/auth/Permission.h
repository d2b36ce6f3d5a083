#pragma once
// An entry of a record's permissions: the permission's full text, the entity it is about, the operations it
// grants and the category instances it covers.
#include <string>

#include "norix/marshalling/Enum.h"
#include "norix/restcontract/security/RestPermission.h"

namespace orvane::norix::restcontract::model::auth {

using marshalling::List;
using marshalling::Set;
using marshalling::Text;

#define ORVANE_CONSTANTS_PermittedOperation(E) E(CREATE) E(READ) E(UPDATE) E(DELETE)
ORVANE_ENUM(PermittedOperation, ORVANE_CONSTANTS_PermittedOperation)

// For each given constant of any enumeration, the PermittedOperation of the same name, in declaration order; a
// name that is none of the four fails with the enumeration's look-up error.
template <marshalling::ContractEnum E>
marshalling::OrderedSet<PermittedOperation> toPermittedOperation(const marshalling::OrderedSet<E>& constants) {
  bool present[4] = {};
  for (E constant : constants)
    present[static_cast<int>(marshalling::enumValueOf<PermittedOperation>(marshalling::enumName(constant)))] = true;
  marshalling::OrderedSet<PermittedOperation> out;
  for (PermittedOperation op : marshalling::enumValues<PermittedOperation>())
    if (present[static_cast<int>(op)]) out.insert(op);
  return out;
}

#define ORVANE_FIELDS_Permission(F)                                     \
  F(get, Full, full, ORVANE_ABSENT, Text)                               \
  F(get, Type, type, ORVANE_ABSENT, Text)                               \
  F(get, Operations, operations, ORVANE_EMPTY, Set<PermittedOperation>) \
  F(get, Instances, instances, ORVANE_EMPTY, List<std::string>)

class Permission : public marshalling::Record {
  ORVANE_RECORD(Permission, marshalling::Record, "auth.Permission", ORVANE_FIELDS_Permission)

 public:
  Permission() = default;
  // Built from a parsed permission text: its text form, entity name, operations and instance texts.
  explicit Permission(const security::RestPermission& text);

  // Merges the operations of a permission about the same entity (same `type`) and the same instance texts (same
  // order) into this one, rewriting `full` in its normal form, whose entity `contracts` looks up; answers whether
  // it did. A `full` that is no valid permission text fails after the operations were united, leaving `full` as it
  // was.
  bool merge(const Permission& other, const security::EntityResolver& contracts);

  // The text form is the full permission text, "null" when absent.
  std::string toString() const override { return m_full ? *m_full : "null"; }
};

}  // namespace orvane::norix::restcontract::model::auth
