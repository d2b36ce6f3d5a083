#pragma once
// Whether a client application is active, as a change request carries it.
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::client {

using norix::marshalling::Opt;

#define ORVANE_FIELDS_ClientApplicationStatus(F) F(get, Active, active, ORVANE_ABSENT, Opt<bool>)

class ClientApplicationStatus : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(ClientApplicationStatus, norix::restcontract::NonLinkable, "client.ClientApplicationStatus",
                ORVANE_FIELDS_ClientApplicationStatus)
};

}  // namespace orvane::servicecontract::model::client
