#pragma once
// A client application's consent: its allowed scopes and trusted IP addresses.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/client/ClientApplicationPrimer.h"

namespace orvane::servicecontract::model::client {

using norix::marshalling::List;
using norix::marshalling::Ref;
using norix::marshalling::Set;
using norix::marshalling::Text;

// The scope and address lists start absent, not empty.
#define ORVANE_FIELDS_ClientConsent(F)                                   \
  F(get, Client, client, ORVANE_ABSENT, Ref<ClientApplicationPrimer>)    \
  F(get, AllowedScopes, allowedScopes, ORVANE_ABSENT, List<std::string>) \
  F(get, TrustedIPs, trustedIPs, ORVANE_ABSENT, Set<std::string>)        \
  F(get, Identifier, identifier, "UNSET", Text)

class ClientConsent : public norix::restcontract::Linkable {
  ORVANE_RECORD(ClientConsent, norix::restcontract::Linkable, "client.ClientConsent", ORVANE_FIELDS_ClientConsent)

 public:
  // The name of the client, absent without a client.
  std::optional<std::string> toOmschrijving() const override { return m_client ? m_client->getName() : std::nullopt; }
};

}  // namespace orvane::servicecontract::model::client
