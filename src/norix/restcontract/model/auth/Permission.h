#pragma once
// An entry of a record's permissions: the permission's full text, the entity it is about, the operations it
// grants and the category instances it covers.
#include <string>

#include "norix/marshalling/Record.h"

namespace orvane::norix::restcontract::model::auth {

using marshalling::List;
using marshalling::Set;
using marshalling::Text;

#define ORVANE_CONSTANTS_PermittedOperation(E) E(CREATE) E(READ) E(UPDATE) E(DELETE)
ORVANE_ENUM(PermittedOperation, ORVANE_CONSTANTS_PermittedOperation)

#define ORVANE_FIELDS_Permission(F)                                   \
  F(get, Full, full, ORVANE_ABSENT, Text)                             \
  F(get, Type, type, ORVANE_ABSENT, Text)                             \
  F(get, Operations, operations, ORVANE_EMPTY, Set<PermittedOperation>) \
  F(get, Instances, instances, ORVANE_EMPTY, List<std::string>)

class Permission : public marshalling::Record {
  ORVANE_RECORD(Permission, marshalling::Record, "auth.Permission", ORVANE_FIELDS_Permission)

 public:
  Permission() = default;
  // The text form is the full permission text, "null" when absent.
  std::string toString() const override { return m_full ? *m_full : "null"; }
};

}  // namespace orvane::norix::restcontract::model::auth
