#pragma once
// One permission granted to a client application, optionally for one group or one provisioned system.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/client/OAuth2ClientPermissionType.h"
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/provisioning/ProvisionedSystemPrimer.h"

namespace orvane::servicecontract::model::client {

using norix::marshalling::Opt;
using norix::marshalling::Ref;

#define ORVANE_FIELDS_OAuth2ClientPermission(F)                                           \
  F(get, Value, value, ORVANE_ABSENT, Opt<OAuth2ClientPermissionType>)                    \
  F(get, ForSystem, forSystem, ORVANE_ABSENT, Ref<provisioning::ProvisionedSystemPrimer>) \
  F(get, ForGroup, forGroup, ORVANE_ABSENT, Ref<group::GroupPrimer>)

class OAuth2ClientPermission : public norix::restcontract::Linkable {
  ORVANE_RECORD(OAuth2ClientPermission, norix::restcontract::Linkable, "client.OAuth2ClientPermission",
                ORVANE_FIELDS_OAuth2ClientPermission)

 public:
  // The type's constant name, then "(group)" and "(system)" where present, as in GROUP_READ_CONTENTS(Admins).
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::client
