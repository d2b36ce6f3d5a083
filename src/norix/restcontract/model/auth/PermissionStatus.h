#pragma once
// A permission with the verdict whether it is allowed.
#include "norix/restcontract/model/auth/Permission.h"

namespace orvane::norix::restcontract::model::auth {

#define ORVANE_FIELDS_PermissionStatus(F) F(is, Allowed, allowed, false, bool)

class PermissionStatus : public Permission {
  ORVANE_RECORD(PermissionStatus, Permission, "auth.PermissionStatus", ORVANE_FIELDS_PermissionStatus)

 public:
  PermissionStatus() = default;
  explicit PermissionStatus(const security::RestPermission& text) : Permission(text) {}
};

}  // namespace orvane::norix::restcontract::model::auth
