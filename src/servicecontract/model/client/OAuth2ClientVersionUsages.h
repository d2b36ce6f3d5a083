#pragma once
// The contract versions that a client has used.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/client/OAuth2ClientVersionUsage.h"

namespace orvane::servicecontract::model::client {

using norix::marshalling::List;
using norix::marshalling::Ref;

// `versions` starts absent, not empty.
#define ORVANE_FIELDS_OAuth2ClientVersionUsages(F) \
  F(get, Versions, versions, ORVANE_ABSENT, List<Ref<OAuth2ClientVersionUsage>>)

class OAuth2ClientVersionUsages : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(OAuth2ClientVersionUsages, norix::restcontract::NonLinkable, "client.OAuth2ClientVersionUsages",
                ORVANE_FIELDS_OAuth2ClientVersionUsages)
};

}  // namespace orvane::servicecontract::model::client
