/*
 * Adds to the general provisioned system a reference to the account directory, the tenant, and the
 * settings for matching accounts. It is a plain data record without methods of its own.
 */
#pragma once
// An OpenID Connect account directory of the server tied to an Azure tenant, provisioned as a system too.
#include "servicecontract/model/directory/AccountDirectoryPrimer.h"
#include "servicecontract/model/identity/AccountAttributeDefinition.h"
#include "servicecontract/model/provisioning/ProvisionedSystem.h"

namespace orvane::servicecontract::model::provisioning {

// The matching attribute has two separate fields, one for its name and one that refers to its
// definition, so code that changes one has to consider the other. A new record has
// accountsWritable false, so writing must be turned on explicitly.
#define ORVANE_FIELDS_ProvisionedAzureOIDCDirectory(F)                                    \
  F(get, Directory, directory, ORVANE_ABSENT, Ref<directory::AccountDirectoryPrimer>)     \
  F(get, Tenant, tenant, ORVANE_ABSENT, Text)                                             \
  F(is, AccountsWritable, accountsWritable, false, bool)                                  \
  F(get, AccountMatchingAttributeName, accountMatchingAttributeName, ORVANE_ABSENT, Text) \
  F(get, AccountMatchingAttribute, accountMatchingAttribute, ORVANE_ABSENT, Ref<identity::AccountAttributeDefinition>)

class ProvisionedAzureOIDCDirectory : public ProvisionedSystem {
  ORVANE_RECORD(ProvisionedAzureOIDCDirectory, ProvisionedSystem, "provisioning.ProvisionedAzureOIDCDirectory",
                ORVANE_FIELDS_ProvisionedAzureOIDCDirectory)
};

}  // namespace orvane::servicecontract::model::provisioning
