#pragma once
// The server's internal LDAP as a provisioned system, served by an LDAP client application.
#include "servicecontract/model/client/LdapClient.h"
#include "servicecontract/model/provisioning/ProvisionedSystem.h"

namespace orvane::servicecontract::model::provisioning {

#define ORVANE_FIELDS_ProvisionedInternalLDAP(F) F(get, Client, client, ORVANE_ABSENT, Ref<client::LdapClient>)

class ProvisionedInternalLDAP : public ProvisionedSystem {
  ORVANE_RECORD(ProvisionedInternalLDAP, ProvisionedSystem, "provisioning.ProvisionedInternalLDAP",
                ORVANE_FIELDS_ProvisionedInternalLDAP)
};

}  // namespace orvane::servicecontract::model::provisioning
