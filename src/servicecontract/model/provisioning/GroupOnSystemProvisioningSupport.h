/*
 * Grades provisioning support and turns a grade into yes or no answers: full support allows both
 * provisioning and deprovisioning, DEPROVISIONING_ONLY just the latter, and the remaining two
 * neither.
 */
#pragma once
// How far groups of one kind are provisioned to a system.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::provisioning {

#define ORVANE_CONSTANTS_GroupOnSystemProvisioningSupport(E) \
  E(FULL_PROVISIONING) E(DEPROVISIONING_ONLY) E(PROVISIONING_UNSUPPORTED) E(IGNORED)
ORVANE_ENUM(GroupOnSystemProvisioningSupport, ORVANE_CONSTANTS_GroupOnSystemProvisioningSupport)

constexpr bool isProvisioningSupported(GroupOnSystemProvisioningSupport support) {
  return support == GroupOnSystemProvisioningSupport::FULL_PROVISIONING;
}
constexpr bool isDeprovisioningSupported(GroupOnSystemProvisioningSupport support) {
  return support == GroupOnSystemProvisioningSupport::FULL_PROVISIONING ||
         support == GroupOnSystemProvisioningSupport::DEPROVISIONING_ONLY;
}
// Tells IGNORED from PROVISIONING_UNSUPPORTED, which give the same answers in the two tests above.
constexpr bool isIgnored(GroupOnSystemProvisioningSupport support) {
  return support == GroupOnSystemProvisioningSupport::IGNORED;
}

}  // namespace orvane::servicecontract::model::provisioning
