#include "servicecontract/model/provisioning/ProvisionedSystemType.h"

// The records of the nine kinds are included here so that each of them is registered wherever the kinds are used.
#include "servicecontract/model/provisioning/ProvisionedAD.h"
#include "servicecontract/model/provisioning/ProvisionedAzureOIDCDirectory.h"
#include "servicecontract/model/provisioning/ProvisionedAzureSyncLDAPDirectory.h"
#include "servicecontract/model/provisioning/ProvisionedAzureTenant.h"
#include "servicecontract/model/provisioning/ProvisionedInternalLDAP.h"
#include "servicecontract/model/provisioning/ProvisionedLDAP.h"
#include "servicecontract/model/provisioning/ProvisionedLDAPDirectory.h"
#include "servicecontract/model/provisioning/ProvisionedNamespace.h"
#include "servicecontract/model/provisioning/ProvisionedSCIM.h"

namespace orvane::servicecontract::model::provisioning {

const norix::marshalling::TypeInfo* getType(ProvisionedSystemType type) {
  return norix::marshalling::TypeRegistry::find(norix::marshalling::Contract::Orvane, getTypeId(type));
}

}  // namespace orvane::servicecontract::model::provisioning
