#pragma once
// A client application registered with the server; it always travels as one of its kinds (OAuth 2.0, LDAP,
// SAML 2.0), each of which carries a list of attribute customizations.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/client/ClientApplicationPrimer.h"
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/misc/AttributesCustomizable.h"

namespace orvane::servicecontract::model::client {

using norix::marshalling::Instant;
using norix::marshalling::Opt;
using norix::marshalling::Ref;

#define ORVANE_FIELDS_ClientApplication(F)                            \
  F(get, LastModifiedAt, lastModifiedAt, ORVANE_ABSENT, Opt<Instant>) \
  F(get, Owner, owner, ORVANE_ABSENT, Ref<group::GroupPrimer>)        \
  F(get, TechnicalAdministrator, technicalAdministrator, ORVANE_ABSENT, Ref<group::GroupPrimer>)

class ClientApplication : public ClientApplicationPrimer, public virtual misc::AttributesCustomizable {
  ORVANE_ABSTRACT_RECORD(ClientApplication, ClientApplicationPrimer, "", ORVANE_FIELDS_ClientApplication)

 protected:
  ClientApplication() = default;
  // Starts as the reference form's reference constructor leaves it; the full record's own members stay unset.
  explicit ClientApplication(const ClientApplicationPrimer* source) : ClientApplicationPrimer(source) {}
};

}  // namespace orvane::servicecontract::model::client
