#pragma once
// What an account would lose if it were reset.
#include <cstdint>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::auth {

#define ORVANE_FIELDS_LostOnResetSummary(F)                     \
  F(get, ManagerOfGroups, managerOfGroups, 0, std::int64_t)     \
  F(is, Admin, admin, false, bool)                              \
  F(get, Vaults, vaults, 0, std::int64_t)                       \
  F(get, GroupVaultRecords, groupVaultRecords, 0, std::int64_t) \
  F(get, PersonalVaultRecords, personalVaultRecords, 0, std::int64_t)

class LostOnResetSummary : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(LostOnResetSummary, norix::restcontract::NonLinkable, "auth.LostOnResetSummary",
                ORVANE_FIELDS_LostOnResetSummary)

 public:
  // True when the account manages a group, is an administrator, or has any vault or vault record; counts of 0
  // or below count as nothing.
  bool isAnyLost() const {
    return m_managerOfGroups > 0 || m_admin || m_vaults > 0 || m_groupVaultRecords > 0 || m_personalVaultRecords > 0;
  }
};

}  // namespace orvane::servicecontract::model::auth
