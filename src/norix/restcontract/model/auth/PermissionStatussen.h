/*
 * Wraps shared permission verdicts in one record whose list starts present but empty; the name
 * List reaches this header through Permission.h.
 */
#pragma once
// A list of permission verdicts.
#include <vector>

#include "norix/restcontract/model/auth/PermissionStatus.h"

namespace orvane::norix::restcontract::model::auth {

using marshalling::Ref;

#define ORVANE_FIELDS_PermissionStatussen(F) F(get, Permissions, permissions, ORVANE_EMPTY, List<Ref<PermissionStatus>>)

class PermissionStatussen : public marshalling::Record {
  ORVANE_RECORD(PermissionStatussen, marshalling::Record, "auth.PermissionStatussen", ORVANE_FIELDS_PermissionStatussen)

 public:
  PermissionStatussen() = default;
  // The vector is moved in, but the records behind its pointers stay shared with whoever else
  // holds them.
  explicit PermissionStatussen(std::vector<Ref<PermissionStatus>> permissions) {
    m_permissions = std::move(permissions);
  }
};

}  // namespace orvane::norix::restcontract::model::auth
