/*
 * Carries three separate yes/no answers in a plain record that has no behaviour of its own.
 */
#pragma once
// What the signed-in account may do where provisioning is managed.
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::provisioning {

// Every flag starts false, so a permission that was never filled in reads as not allowed; code
// that builds this record must switch on each one it grants.
#define ORVANE_FIELDS_ProvisioningManagementPermissions(F)                   \
  F(is, CreateNewGroupsAllowed, createNewGroupsAllowed, false, bool)         \
  F(is, ReuseExistingGroupsAllowed, reuseExistingGroupsAllowed, false, bool) \
  F(is, CreateServiceAccountsAllowed, createServiceAccountsAllowed, false, bool)

class ProvisioningManagementPermissions : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(ProvisioningManagementPermissions, norix::restcontract::NonLinkable,
                "provisioning.ProvisioningManagementPermissions", ORVANE_FIELDS_ProvisioningManagementPermissions)
};

}  // namespace orvane::servicecontract::model::provisioning
