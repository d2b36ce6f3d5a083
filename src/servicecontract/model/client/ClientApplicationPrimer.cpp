/*
 * Copies a client's reference members from any source derived from the reference form, and gives
 * the client's name as display text.
 */
#include "servicecontract/model/client/ClientApplicationPrimer.h"

#include "servicecontract/model/PrimerSupport.h"

namespace orvane::servicecontract::model::client {

ClientApplicationPrimer::ClientApplicationPrimer(const ClientApplicationPrimer* source) {
  const ClientApplicationPrimer& s = requireReferenceSource(source, "ClientApplicationPrimer");
  if (auto self = s.self()) setLink(*self);
  setActive(s.isActive());
  setUuid(s.getUuid());
  setClientId(s.getClientId());
  setType(s.getType());
  setName(s.getName());
  setScopes(s.getScopes());
  // An LdapClient whose member still holds the default true answers false here, so the copy stores
  // false.
  setSsoApplication(s.isSsoApplication());
}

std::optional<std::string> ClientApplicationPrimer::toOmschrijving() const { return getName(); }

}  // namespace orvane::servicecontract::model::client
