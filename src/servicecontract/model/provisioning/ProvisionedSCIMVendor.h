#pragma once
// The vendor of a SCIM service; CALVOST_ORVANE_CONNECTOR is Orvane's own SCIM connector.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::provisioning {

#define ORVANE_CONSTANTS_ProvisionedSCIMVendor(E) E(DEFAULT) E(AWS) E(KEYSTONE) E(CALVOST_ORVANE_CONNECTOR) E(CUSTOM)
ORVANE_ENUM(ProvisionedSCIMVendor, ORVANE_CONSTANTS_ProvisionedSCIMVendor)

}  // namespace orvane::servicecontract::model::provisioning
