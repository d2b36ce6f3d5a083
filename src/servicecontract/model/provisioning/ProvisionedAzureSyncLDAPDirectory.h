#pragma once
// An LDAP account directory of the server synchronised from an Azure tenant, provisioned as a system too.
#include "servicecontract/model/directory/AccountDirectoryPrimer.h"
#include "servicecontract/model/provisioning/ProvisionedSystem.h"

namespace orvane::servicecontract::model::provisioning {

#define ORVANE_FIELDS_ProvisionedAzureSyncLDAPDirectory(F)                            \
  F(get, Directory, directory, ORVANE_ABSENT, Ref<directory::AccountDirectoryPrimer>) \
  F(get, ClientId, clientId, ORVANE_ABSENT, Text)                                     \
  F(get, ClientSecret, clientSecret, ORVANE_ABSENT, Text)                             \
  F(get, Tenant, tenant, ORVANE_ABSENT, Text)

class ProvisionedAzureSyncLDAPDirectory : public ProvisionedSystem {
  ORVANE_RECORD(ProvisionedAzureSyncLDAPDirectory, ProvisionedSystem, "provisioning.ProvisionedAzureSyncLDAPDirectory",
                ORVANE_FIELDS_ProvisionedAzureSyncLDAPDirectory)
};

}  // namespace orvane::servicecontract::model::provisioning
