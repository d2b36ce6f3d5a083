/*
 * Builds a unit's client entry from an existing client application, taking over its link and name.
 */
#include "servicecontract/model/organization/OrganizationalUnitClientApplication.h"

#include "servicecontract/model/PrimerSupport.h"

namespace orvane::servicecontract::model::organization {

OrganizationalUnitClientApplication::OrganizationalUnitClientApplication(
    const client::ClientApplicationPrimer* client) {
  // Comes first because the later steps read through this reference; other client fields keep
  // their defaults.
  const client::ClientApplicationPrimer& c = requireReferenceSource(client, "OrganizationalUnitClientApplication");
  setLink(requireSelfLink(c, "OrganizationalUnitClientApplication"));
  setName(c.getName());
}

}  // namespace orvane::servicecontract::model::organization
