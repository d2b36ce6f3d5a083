/*
 * Wraps shared permissions in one record whose only member of its own starts as a present but
 * empty list.
 */
#pragma once
// A list of permissions.
#include <vector>

#include "norix/restcontract/model/auth/Permission.h"

namespace orvane::norix::restcontract::model::auth {

using marshalling::Ref;

#define ORVANE_FIELDS_Permissions(F) F(get, Permissions, permissions, ORVANE_EMPTY, List<Ref<Permission>>)

class Permissions : public marshalling::Record {
  ORVANE_RECORD(Permissions, marshalling::Record, "auth.Permissions", ORVANE_FIELDS_Permissions)

 public:
  Permissions() = default;
  // Moving the vector avoids a second copy of the pointers; null entries are kept as they come.
  explicit Permissions(std::vector<Ref<Permission>> permissions) { m_permissions = std::move(permissions); }
};

}  // namespace orvane::norix::restcontract::model::auth
