#pragma once
// The reference form of a client application; the full client records (OAuth 2.0, SAML 2.0, LDAP) derive from it.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/client/ClientApplicationType.h"

namespace orvane::servicecontract::model::client {

using norix::marshalling::List;
using norix::marshalling::Opt;
using norix::marshalling::Text;

// `ssoApplication` is read through the virtual isSsoApplication(), which some client kinds answer by rules of
// their own; its plain accessor is getSsoApplication().
#define ORVANE_FIELDS_ClientApplicationPrimer(F)                \
  F(is, Active, active, true, bool)                             \
  F(get, Uuid, uuid, ORVANE_ABSENT, Text)                       \
  F(get, ClientId, clientId, ORVANE_ABSENT, Text)               \
  F(get, Type, type, ORVANE_ABSENT, Opt<ClientApplicationType>) \
  F(get, Name, name, ORVANE_ABSENT, Text)                       \
  F(get, Scopes, scopes, ORVANE_ABSENT, List<std::string>)      \
  F(get, SsoApplication, ssoApplication, true, bool)

class ClientApplicationPrimer : public norix::restcontract::Linkable {
  ORVANE_RECORD(ClientApplicationPrimer, norix::restcontract::Linkable, "client.ClientApplicationPrimer",
                ORVANE_FIELDS_ClientApplicationPrimer)

 public:
  ClientApplicationPrimer() = default;
  // Reference constructor: the source's "self" link when it has one, active, uuid, clientId, type, name,
  // scopes, and ssoApplication as the source's isSsoApplication() answers it.
  explicit ClientApplicationPrimer(const ClientApplicationPrimer* source);

  virtual bool isSsoApplication() const { return getSsoApplication(); }
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::client
