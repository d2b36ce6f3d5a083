/*
 * Ties a group DN and a service account DN to the system they belong to.
 */
#pragma once
// A namespace within another provisioned system, its base system.
#include "servicecontract/model/provisioning/ProvisionedSystem.h"

namespace orvane::servicecontract::model::provisioning {

// The base system is referenced through its primer type, so full system settings are not part of
// this field's declared type. All three fields start absent.
#define ORVANE_FIELDS_ProvisionedNamespace(F)                                 \
  F(get, BaseSystem, baseSystem, ORVANE_ABSENT, Ref<ProvisionedSystemPrimer>) \
  F(get, GroupDN, groupDN, ORVANE_ABSENT, Text)                               \
  F(get, ServiceAccountDN, serviceAccountDN, ORVANE_ABSENT, Text)

class ProvisionedNamespace : public ProvisionedSystem {
  ORVANE_RECORD(ProvisionedNamespace, ProvisionedSystem, "provisioning.ProvisionedNamespace",
                ORVANE_FIELDS_ProvisionedNamespace)
};

}  // namespace orvane::servicecontract::model::provisioning
