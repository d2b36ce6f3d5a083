#pragma once
// The link between an access profile and a client application.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/client/ClientApplicationPrimer.h"
#include "servicecontract/model/profile/AccessProfilePrimer.h"

namespace orvane::servicecontract::model::profile {

using norix::marshalling::Ref;

#define ORVANE_FIELDS_AccessProfileClient(F)                                  \
  F(get, Client, client, ORVANE_ABSENT, Ref<client::ClientApplicationPrimer>) \
  F(get, AccessProfile, accessProfile, ORVANE_ABSENT, Ref<AccessProfilePrimer>)

class AccessProfileClient : public norix::restcontract::Linkable {
  ORVANE_RECORD(AccessProfileClient, norix::restcontract::Linkable, "profile.AccessProfileClient",
                ORVANE_FIELDS_AccessProfileClient)

 public:
  // "<profile name> - <client name>", "null" for an absent part.
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::profile
